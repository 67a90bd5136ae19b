// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The program's texts in its two languages, as translations/quorvel_en.ts
// pairs them, for tests that look for a text of the other language in what a
// run shows.
namespace Languages {

struct Pair
{
    QString portuguese;
    QString english;
};

// Every text whose English differs from its Portuguese.
const std::vector<Pair>& pairs();

// The texts of the language a run should not speak that `shown` holds: the
// Portuguese ones when `english`, else the English ones. A short text
// counts only when it is the whole of `shown` (access letters and blanks
// aside), so that "Cancel" is not found in "Cancela Alterações"; a longer
// one, or any piece of it between placeholders and line breaks, anywhere.
QStringList foreignIn(const QString& shown, bool english);

// What a run of the program printed, and how it ended.
struct LocaleRun
{
    int status = -1;
    QString out;
    QString err;
};

// Runs `program` as a desktop session with `lang` starts it: the variables
// that would win over LANG are taken away. In `folder` when one is given.
LocaleRun runWithLocale(const QString& program, const QString& lang, const QStringList& arguments,
                        const QString& folder = {});

} // namespace Languages

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Only the letters A to Z become lower case, as the project files' own world
// (Windows, 8-bit texts) does it; accented letters stay as they are.
QString lowerAsciiLetters(QString text);

// Appends the text as QString::toLower gives it to `out`, and answers true,
// when lower case changes it; otherwise leaves `out` as it was. Read once for
// the ASCII names most texts are: Qt's own conversion looks every character
// up in its tables, and makes a string of its own.
bool appendLowerCase(QString& out, const QString& text);

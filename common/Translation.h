// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QTranslator;

// The language a run speaks, by its code: "pt_BR", the language the program
// is written in, or one of the translations built into it ("en", ...). Each
// translation is one file, translations/quorvel_<code>.ts.
namespace Translation {

// The language of the program's own texts.
QString sourceLanguage();

// Every language the program speaks: the source language first.
QStringList languages();

// The language a name given by the user means: a code of languages(), in
// any letter case, '-' or '_' alike ("pt-br", "EN"). Nothing for others.
std::optional<QString> fromName(const QString& name);

// The language the desktop asks for, as the locale's preferred languages
// give it (QLocale::system().uiLanguages()): the first one the program
// speaks; the C and POSIX locales are the source language, as scripts and
// existing users have always seen it; any other language is English.
QString fromLocale(const QStringList& uiLanguages);

// The run's language: the command line's choice, else the settings' (when it
// names a language), else the locale's.
QString choose(const std::optional<QString>& commandLine, const QString& setting,
               const QStringList& uiLanguages);

// The language of the running program: the last one a Scope installed, the
// source language when none is installed.
QString current();

// While it lives, the program speaks `language`: its own translation and Qt's
// (the standard buttons and dialogs) are installed, and taken away again
// when it ends.
class Scope
{
public:
    explicit Scope(const QString& language);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    QString m_previous;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace Translation

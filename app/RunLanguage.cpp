// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RunLanguage.h"

#include "common/Translation.h"
#include "settings/IniFile.h"
#include "settings/SettingsLocation.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace RunLanguage {

QString choose(const std::optional<QString>& commandLine, const std::optional<QString>& settingsFile)
{
    // The location is built here because no session exists yet when the language is chosen. A
    // --settings file redirects it the same way it redirects the session's location.
    SettingsLocation location;
    if (settingsFile)
        location.setSettingsFile(*settingsFile);
    const IniFile ini(location.settingsFile());
    // A missing Idioma key yields the empty default, which Translation::choose receives between
    // the command line and the locale.
    return Translation::choose(commandLine, ini.readString(u"opcoes", u"Idioma", QString()),
                               QLocale::system().uiLanguages());
}

} // namespace RunLanguage

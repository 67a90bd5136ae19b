// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The language a run speaks: the command line's --language, else the key
// Idioma of the settings file's [opcoes] section (the --settings file when
// one is given), else the desktop's locale.
namespace RunLanguage {

QString choose(const std::optional<QString>& commandLine, const std::optional<QString>& settingsFile);

} // namespace RunLanguage

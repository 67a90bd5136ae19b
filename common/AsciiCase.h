// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Only the letters A to Z become lower case, as the project files' own world
// (Windows, 8-bit texts) does it; accented letters stay as they are.
QString lowerAsciiLetters(QString text);

// The text as QString::toLower gives it, read once for the ASCII names most
// texts are: Qt's own conversion looks every character up in its tables.
QString lowerCase(const QString& text);

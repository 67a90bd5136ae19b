// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AsciiCase.h"

QString lowerAsciiLetters(QString text)
{
    for (QChar& c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return text;
}

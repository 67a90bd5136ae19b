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

QString lowerCase(const QString& text)
{
    bool upper = false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return text.toLower();
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    // Nothing to change: the same text, shared.
    return upper ? lowerAsciiLetters(text) : text;
}

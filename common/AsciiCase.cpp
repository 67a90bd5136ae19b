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

bool appendLowerCase(QString& out, const QString& text)
{
    bool upper = false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            const QString lower = text.toLower();
            if (lower == text)
                return false;
            out += lower;
            return true;
        }
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    if (!upper)
        return false;
    const qsizetype at = out.size();
    out.resize(at + text.size());
    QChar* lower = out.data() + at;
    for (const QChar c : text)
        *lower++ = (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + (u'a' - u'A')) : c;
    return true;
}

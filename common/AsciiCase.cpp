// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AsciiCase.h"

namespace {

bool isAsciiUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

QChar lowerAscii(QChar c)
{
    // Adds the distance from A to a, so Q (0x51) becomes q (0x71).
    return isAsciiUpper(c) ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

} // namespace

QString lowerAsciiLetters(QString text)
{
    for (QChar& c : text)
        c = lowerAscii(c);
    return text;
}

bool appendLowerCase(QString& out, const QString& text)
{
    bool upper = false;
    for (const QChar c : text) {
        // On the first character above 0x7F, the whole text goes through Qt's full conversion
        // instead.
        if (c.unicode() >= 0x80) {
            const QString lower = text.toLower();
            if (lower == text)
                return false;
            out += lower;
            return true;
        }
        upper = upper || isAsciiUpper(c);
    }
    // With no upper-case letter, lower case would not change the text, so out stays as it was.
    if (!upper)
        return false;
    const qsizetype at = out.size();
    // The string grows once, and the lower-case letters are written straight into the new space.
    out.resize(at + text.size());
    QChar* lower = out.data() + at;
    for (const QChar c : text)
        *lower++ = lowerAscii(c);
    return true;
}

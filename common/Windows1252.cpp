// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Windows1252.h"

namespace {

int encodeOrMinus(char16_t ch)
{
    // ASCII and 0xA0-0xFF are their own bytes. Other characters are searched for in the 32-entry
    // table of 0x80-0x9F, so U+20AC gives 0x80, and anything not found gives -1.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (int i = 0; i < 32; ++i) {
        if (Windows1252::detail::kHighControls[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

namespace Windows1252 {

QString decode(QByteArrayView bytes)
{
    // One UTF-16 unit per byte, since every table entry is a single BMP character, so the string
    // is as long as the byte array.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    for (const char c : bytes)
        *dst++ = toUnicode(static_cast<unsigned char>(c));
    return out;
}

bool canEncode(char16_t ch)
{
    return encodeOrMinus(ch) >= 0;
}

char encodeChar(char16_t ch)
{
    const int b = encodeOrMinus(ch);
    return static_cast<char>(b < 0 ? '?' : b);
}

QByteArray encode(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        // A surrogate pair is one character outside the code page: one '?'.
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        // A high surrogate that has its low half is encoded as '?' and the low half skipped; n
        // counts the bytes written.
        dst[n++] = encodeChar(ch);
    }
    // Skipped low surrogates leave the output shorter than the text, so the unused tail is cut
    // off.
    out.truncate(n);
    return out;
}

} // namespace Windows1252

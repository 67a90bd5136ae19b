// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Encoding.h"

#include <cstring>

using namespace Qt::Literals::StringLiterals;

QString encodingName(Encoding encoding)
{
    // Auto and any value outside the three cases fall out of the switch and get "auto" below.
    switch (encoding) {
    case Encoding::Windows1252:
        return u"windows-1252"_s;
    case Encoding::Utf8:
        return u"utf-8"_s;
    case Encoding::Auto:
        break;
    }
    return u"auto"_s;
}

std::optional<Encoding> encodingFromName(QStringView name)
{
    // The match ignores case, so "UTF-8" or "Windows-1252" give their encodings; any other name
    // gives nullopt.
    for (const Encoding c : {Encoding::Auto, Encoding::Windows1252, Encoding::Utf8}) {
        if (name.compare(encodingName(c), Qt::CaseInsensitive) == 0)
            return c;
    }
    return std::nullopt;
}

namespace Utf8 {

qsizetype firstInvalid(QByteArrayView bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // Runs of ASCII, most of any source, eight bytes at a time.
        while (i + 8 <= n) {
            quint64 word = 0;
            std::memcpy(&word, b + i, 8);
            // A word with any high bit set stops the fast path, and the byte-by-byte loop below
            // takes over at that same offset.
            if ((word & 0x8080808080808080ULL) != 0)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte may take,
        // which shuts out overlong forms, surrogates and values past U+10FFFF.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 and above
        // would pass U+10FFFF, so they fall to the else and fail.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // E0 with a second byte below A0 is an overlong form, so E0 80 80 fails at its lead
            // byte; ED above 9F would encode a surrogate.
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        // The length test comes first and short-circuits, so a sequence cut off by the end of the
        // bytes fails at its lead byte without reading past n.
        if (i + length > n || b[i + 1] < low || b[i + 1] > high)
            return i;
        for (int k = 2; k < length; ++k) {
            if (b[i + k] < 0x80 || b[i + k] > 0xBF)
                return i;
        }
        i += length;
    }
    return -1;
}

} // namespace Utf8

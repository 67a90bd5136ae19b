// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Utf8Html.h"

#include <QString>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace {

// How JavaScript must write a character inside a string, or null.
const char* jsEscapeOf(char16_t c, char (&buffer)[8])
{
    if (c == u'"')
        return "\\\"";
    if (c == u'\\')
        return "\\\\";
    if (c < 0x20 || c == u'<' || c == 0x2028 || c == 0x2029) {
        static const char hex[] = "0123456789abcdef";
        buffer[0] = '\\';
        buffer[1] = 'u';
        // The nibbles are taken from the highest down, so 0x2028 writes the digits 2, 0, 2, 8.
        for (int i = 0; i < 4; ++i)
            buffer[2 + i] = hex[(c >> (12 - 4 * i)) & 0xf];
        // The terminator lets append measure the escape with strlen. It uses 7 of the buffer's 8
        // bytes.
        buffer[6] = 0;
        return buffer;
    }
    return nullptr;
}

#if defined(__SSE2__)
// Narrows blocks of eight characters that need nothing into `out`, and
// returns where the first block that holds any other character starts.
const char16_t* narrowBlocks(const char16_t* from, const char16_t* end, char* out, bool html, bool javaScript)
{
    const __m128i zero = _mm_setzero_si128();
    // Any unit of 0x80 or more has a bit of 0xff80 set, so a lane ANDed with this mask is zero
    // only for ASCII.
    const __m128i notAscii = _mm_set1_epi16(static_cast<short>(0xff80));
    const auto is = [](__m128i chars, char16_t c) {
        return _mm_cmpeq_epi16(chars, _mm_set1_epi16(static_cast<short>(c)));
    };
    const char16_t* run = from;
    for (; end - run >= 8; run += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run));
        // Not ASCII; then what entityOf names, or what jsEscapeOf does.
        __m128i stop =
            _mm_andnot_si128(_mm_cmpeq_epi16(_mm_and_si128(chars, notAscii), zero), _mm_set1_epi16(-1));
        // For HTML the block also stops at the five characters entityOf names. For JavaScript it
        // stops at controls, the quote, the backslash and '<', the same ASCII set as jsEscapeOf. A
        // signed compare counts units of 0x8000 and above as below 0x20, but those already stop as
        // non-ASCII. Escape::None stops only at non-ASCII.
        if (html)
            stop = _mm_or_si128(_mm_or_si128(_mm_or_si128(stop, is(chars, u'&')),
                                             _mm_or_si128(is(chars, u'<'), is(chars, u'>'))),
                                _mm_or_si128(is(chars, u'"'), is(chars, u'\'')));
        else if (javaScript)
            stop =
                _mm_or_si128(_mm_or_si128(stop, _mm_cmplt_epi16(chars, _mm_set1_epi16(0x20))),
                             _mm_or_si128(_mm_or_si128(is(chars, u'"'), is(chars, u'\\')), is(chars, u'<')));
        // The whole block is left uncopied. The scalar loop in append then copies its clean
        // leading characters one at a time.
        if (_mm_movemask_epi8(stop) != 0)
            break;
        // Every lane is below 0x80, so packing to bytes is exact, and the low eight bytes are
        // stored. The output already has room, because append reserved a byte for every character
        // left.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + (run - from)), _mm_packus_epi16(chars, chars));
    }
    // The characters from `from` up to `run` are now in `out` at the same offsets.
    return run;
}
#endif

} // namespace

const char* Utf8Html::entityOf(char16_t c)
{
    switch (c) {
    case u'&':
        return "&amp;";
    case u'<':
        return "&lt;";
    case u'>':
        return "&gt;";
    case u'"':
        return "&quot;";
    case u'\'':
        return "&#39;";
    default:
        return nullptr;
    }
}

void Utf8Html::grow(qsizetype more)
{
    // The buffer at least doubles, so repeated small appends cost little. It also gets 256 bytes
    // beyond what is needed: an empty page asked for 10 bytes grows to 266.
    m_bytes.resize(std::max(m_bytes.size() * 2, m_used + more + 256));
}

QByteArray Utf8Html::take()
{
    // Bytes past the page are dropped. Unlike takeCopy, the room leaves with the page, so the next
    // page starts growing again.
    m_bytes.truncate(m_used);
    m_used = 0;
    return std::move(m_bytes);
}

Utf8Html& Utf8Html::operator<<(QStringView text)
{
    append(text, Escape::None);
    return *this;
}

Utf8Html& Utf8Html::escaped(QStringView text)
{
    append(text, Escape::Html);
    return *this;
}

Utf8Html& Utf8Html::number(qint64 value)
{
    // Written backwards into a buffer of its own: one for every page line.
    char digits[24];
    char* at = std::end(digits);
    // Negating in unsigned arithmetic also handles the lowest qint64, whose magnitude 2^63 has no
    // positive qint64. At most 19 digits and a sign fit in 24 bytes.
    quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    // The do-while loop writes "0" for zero. For -305 it writes 5, 0 and 3 backwards, then the
    // '-', giving "-305".
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--at = '-';
    appendBytes(at, std::end(digits) - at);
    return *this;
}

Utf8Html& Utf8Html::jsString(QStringView text)
{
    // The quotes go in as they are, around the escaped text.
    appendBytes("\"", 1);
    append(text, Escape::JavaScript);
    appendBytes("\"", 1);
    return *this;
}

void Utf8Html::append(QStringView text, Escape escape)
{
    // Which ASCII characters each way of writing stops at.
    static constexpr auto stops = [](Escape way) {
        // For each way of writing, a table of the ASCII characters it must escape, filled by
        // asking entityOf or jsEscapeOf. Each table is built once, on the first call.
        std::array<bool, 128> stop{};
        for (char16_t c = 0; c < 128; ++c) {
            char buffer[8];
            stop[c] = way == Escape::Html         ? entityOf(c) != nullptr
                      : way == Escape::JavaScript ? jsEscapeOf(c, buffer) != nullptr
                                                  : false;
        }
        return stop;
    };
    static const std::array<bool, 128> stopsOf[] = {stops(Escape::None), stops(Escape::Html),
                                                    stops(Escape::JavaScript)};
    // The tables are indexed by the enum's value: None 0, Html 1, JavaScript 2, the order of the
    // initializer.
    const std::array<bool, 128>& stop = stopsOf[static_cast<int>(escape)];
    char buffer[8];
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
    while (from != end) {
        // A run of ASCII that needs nothing, narrowed a byte per character,
        // eight at a time where the processor can.
        char* const out = room(end - from);
#if defined(__SSE2__)
        const char16_t* run =
            narrowBlocks(from, end, out, escape == Escape::Html, escape == Escape::JavaScript);
#else
        const char16_t* run = from;
#endif
        while (run != end && *run < 0x80 && !stop[*run]) {
            out[run - from] = static_cast<char>(*run);
            ++run;
        }
        m_used += run - from;
        from = run;
        if (from == end)
            break;
        // With Escape::None every entry of stop is false, so an ASCII stop reaches here only for
        // Html or JavaScript.
        if (*from < 0x80) {
            const char* escaped = escape == Escape::Html ? entityOf(*from) : jsEscapeOf(*from, buffer);
            appendBytes(escaped, static_cast<qsizetype>(std::strlen(escaped)));
            ++from;
            continue;
        }
        // The line separators, which JavaScript reads as line ends.
        const auto separator = [escape](char16_t c) {
            return escape == Escape::JavaScript && (c == 0x2028 || c == 0x2029);
        };
        if (separator(*from)) {
            appendBytes(jsEscapeOf(*from, buffer), 6);
            ++from;
            continue;
        }
        // A run of the rest, encoded by hand as toUtf8 encodes it: a pair
        // of surrogates as one character, a lone one as '?'.
        char* const start = room((end - from) * 3);
        char* encoded = start;
        // The run ends at the next ASCII character or separator, and the outer loop takes it from
        // there.
        for (; from != end && *from >= 0x80 && !separator(*from); ++from) {
            const char16_t c = *from;
            // For example, U+00E9 gives 0xC3 0xA9.
            if (c < 0x800) {
                *encoded++ = static_cast<char>(0xc0 | (c >> 6));
                *encoded++ = static_cast<char>(0x80 | (c & 0x3f));
            } else if (QChar::isHighSurrogate(c) && end - from > 1 && QChar::isLowSurrogate(from[1])) {
                // For example, the pair D83D DE00 is U+1F600, which gives F0 9F 98 80.
                const char32_t code = QChar::surrogateToUcs4(c, from[1]);
                *encoded++ = static_cast<char>(0xf0 | (code >> 18));
                *encoded++ = static_cast<char>(0x80 | ((code >> 12) & 0x3f));
                *encoded++ = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
                *encoded++ = static_cast<char>(0x80 | (code & 0x3f));
                // Together with the loop's own step, this consumes both units of the pair.
                ++from;
            } else if (QChar::isSurrogate(c)) {
                *encoded++ = '?';
            } else {
                *encoded++ = static_cast<char>(0xe0 | (c >> 12));
                *encoded++ = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
                *encoded++ = static_cast<char>(0x80 | (c & 0x3f));
            }
        }
        // Only the bytes actually written are counted, so the spare room stays for later appends.
        m_used += encoded - start;
    }
}

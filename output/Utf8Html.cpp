// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Utf8Html.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The entity of a character HTML escapes, or null.
const char* entityOf(char16_t c)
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
        for (int i = 0; i < 4; ++i)
            buffer[2 + i] = hex[(c >> (12 - 4 * i)) & 0xf];
        buffer[6] = 0;
        return buffer;
    }
    return nullptr;
}

} // namespace

char* Utf8Html::room(qsizetype more)
{
    if (m_used + more > m_bytes.size())
        m_bytes.resize(std::max(m_bytes.size() * 2, m_used + more + 256));
    return m_bytes.data() + m_used;
}

void Utf8Html::appendBytes(const char* bytes, qsizetype size)
{
    std::memcpy(room(size), bytes, static_cast<size_t>(size));
    m_used += size;
}

QByteArray Utf8Html::take()
{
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
    quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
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
    appendBytes("\"", 1);
    append(text, Escape::JavaScript);
    appendBytes("\"", 1);
    return *this;
}

void Utf8Html::append(QStringView text, Escape escape)
{
    char buffer[8];
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
    while (from != end) {
        // A run of ASCII, room made for its longest escaping at once.
        char* const start = room((end - from) * 6);
        char* out = start;
        for (; from != end && *from < 0x80; ++from) {
            const char* entity = escape == Escape::Html         ? entityOf(*from)
                                 : escape == Escape::JavaScript ? jsEscapeOf(*from, buffer)
                                                                : nullptr;
            if (entity == nullptr) {
                *out++ = static_cast<char>(*from);
            } else {
                const size_t length = std::strlen(entity);
                std::memcpy(out, entity, length);
                out += length;
            }
        }
        m_used += out - start;
        // A run of the rest, converted whole so that surrogate pairs stay
        // together.
        // The line separators, which JavaScript reads as line ends, stop
        // it there.
        const auto separator = [escape](char16_t c) {
            return escape == Escape::JavaScript && (c == 0x2028 || c == 0x2029);
        };
        if (from != end && separator(*from)) {
            appendBytes(jsEscapeOf(*from, buffer), 6);
            ++from;
            continue;
        }
        const char16_t* other = from;
        while (from != end && *from >= 0x80 && !separator(*from))
            ++from;
        if (from != other) {
            const QByteArray converted = QStringView(other, from).toUtf8();
            appendBytes(converted.constData(), converted.size());
        }
    }
}

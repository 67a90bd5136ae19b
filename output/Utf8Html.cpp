// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Utf8Html.h"

#include <QString>

#include <algorithm>
#include <cstring>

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

Utf8Html& Utf8Html::operator<<(const char* markup)
{
    appendBytes(markup, static_cast<qsizetype>(std::strlen(markup)));
    return *this;
}

Utf8Html& Utf8Html::operator<<(QStringView text)
{
    append(text, false);
    return *this;
}

Utf8Html& Utf8Html::escaped(QStringView text)
{
    append(text, true);
    return *this;
}

Utf8Html& Utf8Html::number(qint64 value)
{
    const QByteArray digits = QByteArray::number(value);
    appendBytes(digits.constData(), digits.size());
    return *this;
}

void Utf8Html::append(QStringView text, bool escape)
{
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
    while (from != end) {
        // A run of ASCII, room made for its longest escaping at once.
        char* const start = room((end - from) * 6);
        char* out = start;
        for (; from != end && *from < 0x80; ++from) {
            const char* entity = escape ? entityOf(*from) : nullptr;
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
        const char16_t* other = from;
        while (from != end && *from >= 0x80)
            ++from;
        if (from != other) {
            const QByteArray converted = QStringView(other, from).toUtf8();
            appendBytes(converted.constData(), converted.size());
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/Utf8Html.h"

#include <QString>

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

Utf8Html& Utf8Html::operator<<(const char* ascii)
{
    m_bytes.append(ascii, static_cast<qsizetype>(std::strlen(ascii)));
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
    m_bytes.append(QByteArray::number(value));
    return *this;
}

void Utf8Html::append(QStringView text, bool escape)
{
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
    while (from != end) {
        // A run of ASCII, room made for its longest escaping at once.
        const qsizetype start = m_bytes.size();
        m_bytes.resize(start + (end - from) * 6);
        char* out = m_bytes.data() + start;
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
        m_bytes.resize(out - m_bytes.data());
        // A run of the rest, converted whole so that surrogate pairs stay
        // together.
        const char16_t* other = from;
        while (from != end && *from >= 0x80)
            ++from;
        if (from != other)
            m_bytes.append(QStringView(other, from).toUtf8());
    }
}

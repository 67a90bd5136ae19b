// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringView>

#include <cstddef>
#include <cstring>

// A page of the modern site made straight in the UTF-8 it is written in:
// markup as written, texts converted and, where asked, escaped on the way.
// Pages are mostly ASCII, which this copies a byte per character; anything
// else is encoded as QString::toUtf8 encodes it. A page grows by many
// small pieces, so the buffer is grown ahead and filled by hand.
class Utf8Html
{
public:
    // Markup as written (the source files are UTF-8).
    template <size_t N> Utf8Html& operator<<(const char (&markup)[N])
    {
        appendBytes(markup, N - 1);
        return *this;
    }
    // A text as it stands.
    Utf8Html& operator<<(QStringView text);
    // A text with &, <, >, " and ' written as entities.
    Utf8Html& escaped(QStringView text);
    Utf8Html& number(qint64 value);
    // A JavaScript string literal of the text: in quotes, with quotes,
    // backslashes, controls, '<' and the line separators escaped.
    Utf8Html& jsString(QStringView text);

    // The entity HTML writes a character as, or null when it needs none:
    // &, <, >, " and '.
    static const char* entityOf(char16_t c);

    qsizetype size() const { return m_used; }
    QByteArray take();
    // A copy of the page; then the page is empty again and keeps its room,
    // warm in the cache for the next one.
    QByteArray takeCopy()
    {
        QByteArray bytes(m_bytes.constData(), m_used);
        m_used = 0;
        return bytes;
    }

private:
    enum class Escape
    {
        None,
        Html,
        JavaScript
    };
    void append(QStringView text, Escape escape);
    // Inline, so that a literal's bytes are copied as the constant they are.
    void appendBytes(const char* bytes, qsizetype size)
    {
        std::memcpy(room(size), bytes, static_cast<size_t>(size));
        m_used += size;
    }
    // Room for `more` bytes after what is used.
    char* room(qsizetype more)
    {
        if (m_used + more > m_bytes.size())
            grow(more);
        return m_bytes.data() + m_used;
    }
    void grow(qsizetype more);

    QByteArray m_bytes; // its size is the room; the page is its first m_used bytes
    qsizetype m_used = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringView>

// A page of the modern site made straight in the UTF-8 it is written in:
// markup as written, texts converted and, where asked, escaped on the way.
// Pages are mostly ASCII, which this copies a byte per character; anything
// else is converted as QString::toUtf8 converts it.
class Utf8Html
{
public:
    // Markup as written (the source files are UTF-8).
    Utf8Html& operator<<(const char* ascii);
    // A text as it stands.
    Utf8Html& operator<<(QStringView text);
    // A text with &, <, >, " and ' written as entities.
    Utf8Html& escaped(QStringView text);
    Utf8Html& number(qint64 value);

    qsizetype size() const { return m_bytes.size(); }
    void reserve(qsizetype bytes) { m_bytes.reserve(bytes); }
    QByteArray take() { return std::move(m_bytes); }

private:
    void append(QStringView text, bool escape);

    QByteArray m_bytes;
};

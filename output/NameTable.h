// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Names, each at a place of its own in the order they came, found by a hash
// of their characters. The modern site keeps one per row and looks up every
// word of every help text, by the hash it read the word with: so the table
// is kept by hand, open addressing with no allocation per name.
class NameTable
{
public:
    // The hash of a name, built one character at a time (FNV-1a).
    static constexpr quint64 kHashStart = 14695981039346656037ULL;
    static quint64 hashStep(quint64 hash, char16_t c) { return (hash ^ c) * 1099511628211ULL; }
    static quint64 hashOf(QStringView name);

    explicit NameTable(size_t expected = 0) { reserve(expected); }
    void reserve(size_t names);

    size_t size() const { return m_names.size(); }

    struct Insertion
    {
        size_t place;
        bool added; // false: the name was there already, at `place`
    };
    // The name's place, added at the end when it is new.
    Insertion insert(const QString& name, quint64 hash);
    // The name's place, or -1.
    qsizetype find(QStringView name, quint64 hash) const;

private:
    struct Name
    {
        quint64 hash;
        QString text;
    };
    // The slot that holds the name, or the empty one where it would go.
    size_t slotOf(QStringView name, quint64 hash) const;

    std::vector<Name> m_names;
    std::vector<qint32> m_slots; // a place in m_names + 1, or 0
};

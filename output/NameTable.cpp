// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/NameTable.h"

#include <algorithm>

quint64 NameTable::hashOf(QStringView name)
{
    // Each UTF-16 unit goes through hashStep, so a caller that hashes a word one character at a
    // time as it reads gets the same value to pass to insert or find.
    quint64 hash = kHashStart;
    for (const QChar c : name)
        hash = hashStep(hash, c.unicode());
    return hash;
}

void NameTable::reserve(size_t names)
{
    m_names.reserve(names);
    // The slot count is a power of two, at least 16 and at least twice the names: 20 names give
    // 16, then 32, then 64. This lets slotOf wrap with a mask and keeps the table at most half
    // full.
    size_t slots = 16;
    while (slots < names * 2)
        slots *= 2;
    // The table never shrinks.
    if (slots <= m_slots.size())
        return;
    m_slots.assign(slots, 0);
    // Each name is placed again by its stored hash. Its place, and so the order the names came in,
    // stays the same.
    for (size_t i = 0; i < m_names.size(); ++i)
        m_slots[slotOf(m_names[i].text, m_names[i].hash)] = static_cast<qint32>(i + 1);
}

size_t NameTable::slotOf(QStringView name, quint64 hash) const
{
    const size_t mask = m_slots.size() - 1;
    // Linear probing from hash & mask, wrapping at the end. It always stops, because a table at
    // most half full always has an empty slot.
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const qint32 place = m_slots[slot];
        if (place == 0)
            return slot;
        const Name& known = m_names[static_cast<size_t>(place - 1)];
        if (known.hash == hash && known.text == name)
            return slot;
    }
}

NameTable::Insertion NameTable::insert(const QString& name, quint64 hash)
{
    // The table grows before the name goes in, so the probe in slotOf still finds an empty slot.
    if ((m_names.size() + 1) * 2 > m_slots.size())
        reserve(std::max<size_t>(m_names.size() * 2, 16));
    qint32& slot = m_slots[slotOf(name, hash)];
    if (slot != 0)
        return {static_cast<size_t>(slot - 1), false};
    m_names.push_back({hash, name});
    slot = static_cast<qint32>(m_names.size());
    return {m_names.size() - 1, true};
}

qsizetype NameTable::find(QStringView name, quint64 hash) const
{
    if (m_slots.empty())
        return -1;
    // An empty slot holds 0, which becomes -1. A found slot holds place + 1.
    return static_cast<qsizetype>(m_slots[slotOf(name, hash)]) - 1;
}

/*
 * Stores the entries in a list and finds a key by scanning from the front, so iteration follows
 * the order of adding and a lookup takes longer as entries are added. Add and Set append only
 * after IndexOf has found no match, which keeps each key unique.
 */
#pragma once

#include <QList>
#include <QString>

#include <algorithm>

namespace chat {

/// A small dictionary that keeps the order of adding. Keys compare exactly.
template <typename T>
class OrderedMap {
public:
    struct Entry {
        QString Key;
        T Item;
        bool operator==(const Entry&) const = default;
    };

    bool Contains(const QString& key) const { return IndexOf(key) >= 0; }

    // Returns a copy, so later changes to the map do not reach the caller's item.
    T Value(const QString& key, const T& fallback = {}) const
    {
        const qsizetype index = IndexOf(key);
        return index < 0 ? fallback : m_entries[index].Item;
    }

    /// A key that is present keeps its item.
    void Add(const QString& key, T item)
    {
        if (!Contains(key))
            m_entries.append({key, std::move(item)});
    }

    /// A key that is present keeps its place.
    void Set(const QString& key, T item)
    {
        if (const qsizetype index = IndexOf(key); index >= 0)
            m_entries[index].Item = std::move(item);
        else
            m_entries.append({key, std::move(item)});
    }

    // An absent key changes nothing. A key that is removed and added again goes to the end.
    void Remove(const QString& key)
    {
        if (const qsizetype index = IndexOf(key); index >= 0)
            m_entries.removeAt(index);
    }

    void Clear() { m_entries.clear(); }
    bool IsEmpty() const { return m_entries.isEmpty(); }
    qsizetype Count() const { return m_entries.size(); }

    QList<T> Items() const
    {
        QList<T> items;
        for (const Entry& entry : m_entries)
            items << entry.Item;
        return items;
    }

    // Iteration is read-only; a key changed from outside could become a duplicate.
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    // Order counts: a map filled with a, then b, differs from one filled with b, then a.
    bool operator==(const OrderedMap&) const = default;

private:
    qsizetype IndexOf(const QString& key) const
    {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.Key == key; });
        return found == end() ? -1 : found - begin();
    }

    QList<Entry> m_entries;
};

} // namespace chat

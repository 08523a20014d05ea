#pragma once

#include "platform/core/Failure.h"

#include <QHash>

#include <initializer_list>
#include <utility>
#include <vector>

namespace Helvard {

/// A hash table that iterates in insertion order, over pairs of key and value.
/// Like a vector's, its pointers and iterators do not survive an addition or a removal.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            TryAdd(entry.first, entry.second);
    }

    bool Contains(const Key& key) const { return m_positions.contains(key); }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const
    {
        const auto position = m_positions.constFind(key);
        return position == m_positions.cend() ? nullptr : &m_entries[*position].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws `Failure` when the key is absent.
    const Value& At(const Key& key) const { return Require(Find(key), "key in a table"); }
    Value& At(const Key& key) { return Require(Find(key), "key in a table"); }

    /// A copy of the value, or `fallback` when the key is absent.
    Value Get(const Key& key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// False, and nothing changes, when the key is there already.
    bool TryAdd(const Key& key, Value value)
    {
        if (Contains(key))
            return false;
        m_positions.insert(key, m_entries.size());
        m_entries.emplace_back(key, std::move(value));
        return true;
    }

    /// The value of the key, added as a default one when absent. Replacing a value keeps its place in the order.
    Value& operator[](const Key& key)
    {
        if (Value* value = Find(key))
            return *value;
        TryAdd(key, Value{});
        return m_entries.back().second;
    }

    /// Takes linear time. False when the key was absent.
    bool Remove(const Key& key)
    {
        if (!Contains(key))
            return false;
        const std::size_t removed = m_positions.take(key);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(removed));
        for (std::size_t& position : m_positions)
            position -= position > removed ? 1 : 0;
        return true;
    }

    std::vector<Key> Keys() const { return Column<Key>(&Entry::first); }
    std::vector<Value> Values() const { return Column<Value>(&Entry::second); }

    // NOLINTBEGIN(readability-identifier-naming): the names of a standard container.
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    /// Change only the values through these.
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { *this = {}; }
    // NOLINTEND(readability-identifier-naming)

private:
    template <typename T>
    std::vector<T> Column(T Entry::*member) const
    {
        std::vector<T> column;
        column.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            column.push_back(entry.*member);
        return column;
    }

    std::vector<Entry> m_entries;
    QHash<Key, std::size_t> m_positions;
};

} // namespace Helvard

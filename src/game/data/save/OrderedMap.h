#pragma once

#include "engine/core/KeyIndex.h"

#include <utility>
#include <vector>

namespace peelbox {

/// A map that keeps its entries in the order they were added, as the save record's text does.
/// Adding an entry moves the others, so keep no pointer into it across a call that may add one.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            FindOrAdd(entry.first, entry.second);
    }

    const Value* Find(const Key& key) const {
        const std::optional<std::size_t> place = _index.Find(_entries, key, &Entry::first);
        return place ? &_entries[*place].second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The key's value, which is `initial` when the key is new.
    Value& FindOrAdd(const Key& key, Value initial = {}) {
        if (Value* value = Find(key))
            return *value;
        _entries.emplace_back(key, std::move(initial));
        _index.Update(_entries, &Entry::first);
        return _entries.back().second;
    }
    Value& operator[](const Key& key) { return FindOrAdd(key); }

    const std::vector<Entry>& Entries() const { return _entries; }
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
    engine::KeyIndex<Key> _index;
};

} // namespace peelbox

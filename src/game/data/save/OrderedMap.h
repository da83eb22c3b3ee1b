#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace peelbox {

/// A small map that keeps its entries in the order they were added, as the save record's text does.
/// Adding an entry moves the others, so keep no pointer into it across a call that may add one.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(_entries, key, &Entry::first);
        return entry != _entries.end() ? &entry->second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The key's value, which is `initial` when the key is new.
    Value& FindOrAdd(const Key& key, Value initial = {}) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, std::move(initial)).second;
    }
    Value& operator[](const Key& key) { return FindOrAdd(key); }

    const std::vector<Entry>& Entries() const { return _entries; }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace peelbox

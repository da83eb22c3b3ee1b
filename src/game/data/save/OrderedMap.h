#pragma once

#include <algorithm>
#include <unordered_map>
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
        if (_places.empty()) {
            const auto entry = std::ranges::find(_entries, key, &Entry::first);
            return entry != _entries.end() ? &entry->second : nullptr;
        }
        const auto place = _places.find(key);
        return place != _places.end() ? &_entries[place->second].second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The key's value, which is `initial` when the key is new.
    Value& FindOrAdd(const Key& key, Value initial = {}) {
        if (Value* value = Find(key))
            return *value;
        _entries.emplace_back(key, std::move(initial));
        AddPlaces();
        return _entries.back().second;
    }
    Value& operator[](const Key& key) { return FindOrAdd(key); }

    const std::vector<Entry>& Entries() const { return _entries; }
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    /// A map up to this size is searched entry by entry, which is quicker than keeping an index of it.
    static constexpr std::size_t WalkedEntries = 64;

    /// Brings `_places` up to date, once the map is too long to walk.
    void AddPlaces() {
        if (_entries.size() <= WalkedEntries)
            return;
        for (std::size_t entry = _places.size(); entry < _entries.size(); ++entry)
            _places.emplace(_entries[entry].first, entry);
    }

    std::vector<Entry> _entries;
    /// Where each entry is, for a map longer than `WalkedEntries`; empty for a shorter one. It is only ever looked up,
    /// so its hash order never shows.
    std::unordered_map<Key, std::size_t> _places;
};

} // namespace peelbox

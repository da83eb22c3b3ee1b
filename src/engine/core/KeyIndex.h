#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace engine {

/// Finds entries that are kept in the order they were added by their keys: by walking them while they are few, and
/// through an index once they are too many, so that a list of thousands does not cost the square of its length to
/// fill. It is only ever looked up, so its hash order never shows. The entries are the caller's, and each of their
/// keys is added once.
template <class Key>
class KeyIndex {
public:
    /// The place of `key` among `entries`, whose keys `keyOf` gives.
    template <class Entries, class KeyOf>
    std::optional<std::size_t> Find(const Entries& entries, const Key& key, KeyOf keyOf) const {
        if (_places.empty()) {
            const auto entry = std::ranges::find(entries, key, keyOf);
            if (entry == std::ranges::end(entries))
                return std::nullopt;
            return static_cast<std::size_t>(std::ranges::distance(std::ranges::begin(entries), entry));
        }
        const auto place = _places.find(key);
        return place != _places.end() ? std::optional(place->second) : std::nullopt;
    }

    /// Takes in the entries added since the last call, once there are too many to walk.
    template <class Entries, class KeyOf>
    void Update(const Entries& entries, KeyOf keyOf) {
        const std::size_t count = std::ranges::size(entries);
        if (count <= WalkedEntries)
            return;
        auto entry = std::ranges::next(std::ranges::begin(entries), static_cast<std::ptrdiff_t>(_places.size()));
        for (std::size_t place = _places.size(); place < count; ++place, ++entry)
            _places.emplace(std::invoke(keyOf, *entry), place);
    }

private:
    /// Up to this many entries are walked, which is quicker than keeping an index of them.
    static constexpr std::size_t WalkedEntries = 64;

    std::unordered_map<Key, std::size_t> _places;
};

} // namespace engine

/*
 * Answers reads from a map in memory and collects the keys whose values changed. `Flush` passes
 * those keys to the subclass's `Commit` and forgets them only once it succeeds, so the next flush
 * retries everything after a failure. `Reset` takes new contents without marking them as changed.
 */
#include "engine/device/CachedStore.h"

#include "engine/core/Log.h"

namespace engine {

template <class T>
std::optional<T> CachedStore::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<int> CachedStore::FindInt(std::string_view key) const {
    return Find<int>(key);
}

std::optional<std::string> CachedStore::FindString(std::string_view key) const {
    return Find<std::string>(key);
}

void CachedStore::Set(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // Setting an equal value leaves the key unmarked and gives `Flush` no work.
    if (entry != _values.end() && entry->second == value)
        return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

void CachedStore::Delete(std::string_view key) {
    const auto entry = _values.find(key);
    if (entry == _values.end())
        return;
    // Noted before the erase, because `key` may be a view of the entry's own key, taken from
    // `Entries`.
    _changed.emplace(key);
    _values.erase(entry);
}

void CachedStore::DeleteAll() {
    for (const auto& [key, value] : _values)
        _changed.insert(key);
    _values.clear();
}

bool CachedStore::Flush() {
    if (_changed.empty())
        return true;
    try {
        Commit(_changed);
    } catch (const std::exception& failure) {
        LogError("The key-value store could not be flushed to \"{}\": {}", Folder(), failure.what());
        return false;
    }
    _changed.clear();
    return true;
}

void CachedStore::Reset(Values values) {
    _values = std::move(values);
    _changed.clear();
}

} // namespace engine

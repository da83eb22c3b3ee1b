#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Integers and binary-safe strings by key. Writes are seen at once, and reach the disk at the next `Flush`.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    /// Nothing when the key is absent or holds the other kind of value.
    virtual std::optional<int> FindInt(std::string_view key) const = 0;
    virtual std::optional<std::string> FindString(std::string_view key) const = 0;
    virtual bool Has(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Stores all changes or none. On failure it logs why and keeps them for the next try. Free when nothing changed.
    virtual bool Flush() = 0;

    /// The folder that the store lives in, where the game may keep other files; empty when it has none.
    virtual std::string Folder() const = 0;

    int GetInt(std::string_view key, int fallback = 0) const { return FindInt(key).value_or(fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = "") const {
        return FindString(key).value_or(std::string(fallback));
    }
};

} // namespace engine

#pragma once

#include "engine/device/KeyValueStore.h"

#include <map>
#include <set>
#include <variant>

namespace engine {

/// A store that answers from memory and remembers what changed; a subclass says how changes are made to last.
class CachedStore : public KeyValueStore {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    std::optional<int> FindInt(std::string_view key) const override;
    std::optional<std::string> FindString(std::string_view key) const override;
    bool Has(std::string_view key) const override { return _values.contains(key); }

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;

    const Values& Entries() const { return _values; }

protected:
    /// Replaces the contents with what is already stored.
    void Reset(Values values);
    void Set(std::string_view key, Value value);

private:
    /// Stores all of these keys or throws. One that is not among the entries was deleted.
    virtual void Commit(const Keys& changed) = 0;

    template <class T>
    std::optional<T> Find(std::string_view key) const;

    Values _values;
    Keys _changed;
};

} // namespace engine

/*
 * Reads tunable values in two steps: `FindEntry` establishes that a key is listed, then the
 * key-value store is read with the entry's default text as the fallback. `StoredSetting` skips the
 * listing and goes straight to the store with the default from the code.
 */
#include "game/services/remote/QMData.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Strings.h"
#include "engine/device/KeyValueStore.h"
#include "engine/scene/World.h"
#include "game/services/QMUtils.h"
#include "game/services/remote/FirebaseManager.h"
#include "game/services/remote/QMRemoteConfig.h"

namespace peelbox {
namespace {

struct FallbackConfig {
    engine::Asset<QMRemoteConfig> asset;
};

const RemoteConfigData* FindInFallback(std::string_view key) {
    engine::Asset<QMRemoteConfig>& fallback = engine::Service<FallbackConfig>().asset;
    // Loaded on first need and kept in the service. A load that yields nothing leaves the handle
    // empty, so the next lookup tries again.
    if (!fallback)
        fallback = engine::Resources().Load<QMRemoteConfig>(QMData::FallbackRemoteConfigPath);
    return fallback ? fallback->Find(key) : nullptr;
}

// The fallback works per key: it also serves a key that the manager's loaded asset does not list.
const RemoteConfigData* FindEntry(std::string_view key) {
    const FirebaseManager* manager = FirebaseManager::TryGetInstance();
    const RemoteConfigData* entry = manager ? manager->GetRemoteConfigData(key) : nullptr;
    if (!entry)
        entry = FindInFallback(key);
    if (!entry)
        QMUtils::Log(fmt::format("not found!{}", key), engine::LogLevel::Warning);
    return entry;
}

} // namespace

template <class Value>
Value StoredSetting<Value>::operator()() const {
    // Booleans are stored as integers, and only 1 reads as true; a stored 2 is false.
    const int stored = engine::Store().GetInt(key, fallback);
    if constexpr (std::same_as<Value, bool>)
        return stored == 1;
    else
        return stored;
}

template <class Value>
void StoredSetting<Value>::Set(Value value) const {
    engine::Store().SetInt(key, value);
}

// The members are defined here and not in the header, so another value type needs its own line to
// link.
template struct StoredSetting<int>;
template struct StoredSetting<bool>;

int QMData::GetIntData(std::string_view key) {
    const RemoteConfigData* entry = FindEntry(key);
    return entry ? engine::Store().GetInt(key, engine::ParseInt(entry->defaultValue).value_or(0)) : 0;
}

bool QMData::GetBoolData(std::string_view key) {
    const RemoteConfigData* entry = FindEntry(key);
    // The comparison becomes the integer default: "True" gives 1, which reads as true when nothing
    // is stored.
    return entry && engine::Store().GetInt(key, engine::EqualsIgnoringCase(entry->defaultValue, "true")) == 1;
}

std::optional<std::string> QMData::GetStringData(std::string_view key) {
    const RemoteConfigData* entry = FindEntry(key);
    return entry ? std::optional(engine::Store().GetString(key, entry->defaultValue)) : std::nullopt;
}

void QMData::SetBoolData(std::string_view key, bool value) {
    // An unlisted key is not written; the lookup's warning is the only trace.
    if (FindEntry(key))
        engine::Store().SetInt(key, value);
}

void QMData::ReadJson(std::string_view key, const std::function<void(const engine::Data&)>& read) {
    const std::string text = GetStringData(key).value_or("");
    if (text.empty())
        return;
    // Covers `read` as well as the parsing, so a `ContentError` from converting the data also ends
    // as a warning, and `GetJsonData` returns its default value.
    try {
        read(engine::Document(std::string(key), text).Root());
    } catch (const engine::ContentError& error) {
        QMUtils::Log(fmt::format("Failed to parse remote json '{}': {}", key, error.what()), engine::LogLevel::Warning);
    }
}

} // namespace peelbox

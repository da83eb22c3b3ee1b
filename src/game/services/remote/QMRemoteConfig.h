#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Describe.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
class ResourceStore;
}

namespace peelbox {

enum class DataType { Number, Boolean, String, Json };
ENGINE_ENUM(DataType, Number, Boolean, String, Json)

/// One remote setting and its default.
struct RemoteConfigData {
    std::string variableName;
    /// For whoever edits the asset; how the value is read is up to the caller.
    DataType type = DataType::Number;
    std::string defaultValue;
    std::vector<RemoteConfigData> configs;

    ENGINE_RECORD(RemoteConfigData, variableName, type, defaultValue, configs)
};

/// A settings asset: the keys that exist.
struct QMRemoteConfig {
    std::vector<RemoteConfigData> data;

    const RemoteConfigData* Find(std::string_view key) const {
        const auto entry = std::ranges::find(data, key, &RemoteConfigData::variableName);
        return entry != data.end() ? &*entry : nullptr;
    }

    /// The file holds the asset, or the path of another file that does, so that two assets can share one source.
    static engine::Asset<QMRemoteConfig> Load(engine::ResourceStore& store, std::string_view path);

    ENGINE_RECORD(QMRemoteConfig, data)
};

} // namespace peelbox

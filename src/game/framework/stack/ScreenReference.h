#pragma once

#include "engine/assets/Asset.h"

#include <string_view>

namespace engine {
class ResourceStore;
}

namespace peelbox {

/// A file under a screen's name that stands for a template kept elsewhere: `{"screenPrefab": "path"}`.
struct ScreenReference {
    static engine::Asset<ScreenReference> Load(engine::ResourceStore& store, std::string_view path);

    /// Null when the file is a template itself.
    engine::Asset<engine::Template> screenPrefab;
};

} // namespace peelbox

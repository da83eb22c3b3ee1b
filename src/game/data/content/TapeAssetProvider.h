#pragma once

#include "game/data/content/TapeToolSettingsSO.h"

namespace peelbox {

/// Serves "data/TapeToolSettings" and what it names; all of it is null while that resource is missing.
class TapeAssetProvider {
public:
    static engine::Asset<TapeToolSettingsSO> Settings();
    static engine::Asset<engine::Material> TapeMaterial();
    static engine::Asset<engine::Texture> TapeTexture();
    static engine::Asset<ColorDataLibrarySO> ColorLibrary();
    static void ClearCache();

private:
    engine::Asset<TapeToolSettingsSO> _settings;
};

} // namespace peelbox

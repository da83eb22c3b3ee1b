/*
 * Loads the tape settings on first request and keeps them in the world's provider service. The
 * other getters read one field each through Settings, so they share that cached asset and its null
 * case.
 */
#include "game/data/content/TapeAssetProvider.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace peelbox {

using namespace engine;

Asset<TapeToolSettingsSO> TapeAssetProvider::Settings() {
    // A reference, so that the load below fills the service's own slot.
    Asset<TapeToolSettingsSO>& cached = Service<TapeAssetProvider>()._settings;
    // A failed load leaves the slot null, and the next call tries again.
    if (!cached)
        cached = Resources().Load<TapeToolSettingsSO>("data/TapeToolSettings");
    return cached;
}

Asset<Material> TapeAssetProvider::TapeMaterial() {
    const Asset<TapeToolSettingsSO> settings = Settings();
    return settings ? settings->tapeMaterial : nullptr;
}

Asset<Texture> TapeAssetProvider::TapeTexture() {
    const Asset<TapeToolSettingsSO> settings = Settings();
    return settings ? settings->tapeTexture : nullptr;
}

Asset<ColorDataLibrarySO> TapeAssetProvider::ColorLibrary() {
    const Asset<TapeToolSettingsSO> settings = Settings();
    return settings ? settings->colorLibrary : nullptr;
}

void TapeAssetProvider::ClearCache() {
    Service<TapeAssetProvider>()._settings = nullptr;
}

} // namespace peelbox

/*
 * Loads the prints of the tapes from the game's own settings and hands them out by colour. All
 * reading happens in the constructor, so a missing settings file or texture shows up before
 * anything is drawn, and a lookup later only searches the map.
 */
#include "leveltool/output/Prints.h"

#include "engine/assets/ResourceStore.h"
#include "leveltool/Basics.h"
#include "leveltool/source/Tints.h"

#include <fmt/format.h>

#include <filesystem>

namespace peelbox::leveltool {
namespace {

constexpr std::string_view SettingsPath = "data/TapeToolSettings";

} // namespace

TapePrints::TapePrints(const std::string& folder) {
    engine::ResourceStore store({folder});
    const std::optional<engine::Document> settings = store.ReadDocument(SettingsPath);
    if (!settings)
        throw LevelError(fmt::format("{} has no {}, which gives the tapes their prints", folder, SettingsPath));
    for (const engine::Data& item : settings->Root().At("colorLibrary").At("items").Items()) {
        const auto print = [&](std::string_view key) {
            const engine::Data path = item.At(key);
            engine::Asset<engine::Texture> texture = engine::Texture::Load(store, path.AsString());
            if (!texture)
                path.Fail("there is no such texture");
            return texture;
        };
        // The order must match `Of`, which takes index 0 for free and 1 for blocked. A repeated id
        // replaces the earlier entry.
        _prints[static_cast<int>(item.At("id").AsInteger())] = {print("normalTex"), print("disableTex")};
    }
}

// The path is made absolute first, since a bare file name has no parent folders to climb.
// "/content/levels/a.json" gives "/content".
TapePrints TapePrints::Near(const std::string& levelFile) {
    return TapePrints(std::filesystem::absolute(levelFile).parent_path().parent_path().string());
}

// The reference is to a texture held by this object, so callers must keep the object alive while
// they use it.
const engine::Texture& TapePrints::Of(int colour, bool isBlocked) const {
    const auto found = _prints.find(colour);
    if (found == _prints.end())
        throw LevelError(fmt::format("the tapes' colour library has no print for {}", TapeColourWord(colour)));
    return *found->second[isBlocked ? 1 : 0];
}

} // namespace peelbox::leveltool

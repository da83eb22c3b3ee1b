#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"

#include <array>
#include <map>
#include <string>

namespace peelbox::leveltool {

/// The print of each tape colour, free and blocked, as the game's colour library names them, so that a picture of a
/// level shows the tapes as play does.
class TapePrints {
public:
    /// Reads "data/TapeToolSettings" in the content folder `folder`, and the textures that it names.
    explicit TapePrints(const std::string& folder);
    /// The content folder of a level file: the one that holds the file's folder.
    static TapePrints Near(const std::string& levelFile);

    /// Throws a LevelError for a colour that the library leaves out.
    const engine::Texture& Of(int colour, bool isBlocked) const;

private:
    /// By the number of a `TapeColorName`: the free print, then the blocked one.
    std::map<int, std::array<engine::Asset<engine::Texture>, 2>> _prints;
};

} // namespace peelbox::leveltool

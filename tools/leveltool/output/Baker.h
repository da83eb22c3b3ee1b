#pragma once

#include "leveltool/tapes/Level.h"

namespace peelbox::leveltool {

class TapePrints;

/// A file for the game's resource store.
struct BakedFile {
    /// Relative to the content folder.
    std::string path;
    std::string bytes;
};

/// The template "level_gd/Level_N" and its meshes. The level must have passed its check.
std::vector<BakedFile> BakeModel(const Level& level);
/// The thumbnail and both collection pictures.
std::vector<BakedFile> BakePictures(const Level& level, const TapePrints& prints);
/// The level and stuck-point sheets, the loose rows and "data/LevelConfig". Throws LevelError if a number is used
/// twice.
std::vector<BakedFile> BakeSheets(std::vector<LevelSource> sources);

} // namespace peelbox::leveltool

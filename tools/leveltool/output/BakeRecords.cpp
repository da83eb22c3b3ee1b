/*
 * Writes what the game lists about levels, apart from their models: the pictures of one level, and
 * the sheets that cover all of them. Rows and pictures are made by separate calls and meet only
 * through the paths from one helper, so both sides must keep using it. The sheets are built in a
 * single pass over the sources sorted by number, which finds repeated numbers and the highest
 * level on the way.
 */
#include "engine/core/Data.h"
#include "game/data/sheets/Rows.h"
#include "leveltool/output/Baker.h"
#include "leveltool/output/Painter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace peelbox::leveltool {
namespace {

using engine::Json;

// The size of the thumbnail and of the locked picture.
constexpr int ThumbnailSize = 320;
constexpr int CollectionSize = 512;

// Gives the path without an extension, as the rows refer to it; `BakePictures` adds ".png" for the
// file itself.
std::string PicturePath(int level, std::string_view kind) {
    return fmt::format("level_icons/Level_{}_{}", level, kind);
}

Json LevelRow(const LevelSource& source) {
    return {{"id", std::to_string(LevelIdOffset + source.number)},
            {"name", source.name},
            {"icon", PicturePath(source.number, "thumbnail")},
            {"level", source.number},
            {"difficulty", source.difficulty},
            {"topicName", source.topic},
            {"collectionId", source.number},
            {"unlockedCollectionIcon", PicturePath(source.number, "unlocked")},
            {"lockedCollectionIcon", PicturePath(source.number, "locked")}};
}

// Uses the same id as `LevelRow`, so the two sheets can be matched row by row.
Json StuckPointRow(const LevelSource& source) {
    Json points = Json::array();
    for (const auto& [progress, minimum, maximum, priority] : source.stuckPoints)
        points.push_back({{"progress", progress}, {"minimum", minimum}, {"maximum", maximum}, {"priority", priority}});
    return {{"id", std::to_string(LevelIdOffset + source.number)},
            {"level", source.number},
            {"progresses", points},
            {"difficulty", source.difficulty},
            {"totalTape", source.tapes.size()}};
}

} // namespace

std::vector<BakedFile> BakePictures(const Level& level, const TapePrints& prints) {
    const auto file = [&](std::string_view kind, const engine::Bitmap& picture) {
        return BakedFile{PicturePath(level.source.number, kind) + ".png", engine::EncodePng(picture)};
    };
    const Basis rotation = level.StartRotation();
    // Painted once for two uses: as it is for the unlocked picture, and reduced from 512 to 320
    // pixels and flattened to one colour for the locked one.
    const engine::Bitmap bare = Paint(level, prints, {.rotation = rotation, .size = CollectionSize, .hasTapes = false});
    return {file("thumbnail", Paint(level, prints, {.rotation = rotation, .size = ThumbnailSize})),
            file("unlocked", bare), file("locked", Silhouette(bare.Resized(engine::Size2(ThumbnailSize))))};
}

// Takes its own copy of the sources, so sorting does not disturb the caller's list.
std::vector<BakedFile> BakeSheets(std::vector<LevelSource> sources) {
    std::ranges::sort(sources, {}, &LevelSource::number);
    std::vector<BakedFile> files;
    Json levels = Json::array();
    Json stuckPoints = Json::array();
    Json playedOnce = Json::array();
    for (const LevelSource& source : sources) {
        // Each source before this one has added one row, so `levels.size() - 1` is the index of
        // the previous source. Sorting puts equal numbers side by side: 3, 1, 3 becomes 1, 3, 3,
        // and the third source is compared with `sources[1]`.
        if (!levels.empty() && source.number == sources[levels.size() - 1].number)
            throw LevelError(fmt::format("there are two files for level {}", source.number));
        levels.push_back(LevelRow(source));
        stuckPoints.push_back(StuckPointRow(source));
        if (!source.loops)
            playedOnce.push_back(source.number);
        // The loose file holds the very row that the full sheet gets, under the same id.
        files.push_back({fmt::format("data/{}.json", LevelIdOffset + source.number), levels.back().dump(2)});
    }
    // After sorting, the last source has the highest number; with no sources the value is 0.
    const Json config = {{"maxLevel", sources.empty() ? 0 : sources.back().number}, {"ignoreLoopLevels", playedOnce}};
    files.push_back({"data/LevelConfig.json", config.dump(2)});
    files.push_back({"data/TapeStuckPoint.json", stuckPoints.dump(2)});
    files.push_back({"data/LevelItem.json", levels.dump(2)});
    return files;
}

} // namespace peelbox::leveltool

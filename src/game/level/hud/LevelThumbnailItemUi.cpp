/*
 * Fills one thumbnail of the level row, with a background, tint and scale that depend on whether
 * its level is the present one. The picture comes from the level's data row, found through the
 * data manager or, without its config, loaded by number. A swap level stands in when that finds
 * nothing.
 */
#include "game/level/hud/LevelThumbnailItemUi.h"

#include "engine/assets/Registration.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserLevelInfo.h"

#include <fmt/core.h>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(LevelThumbnailItemUi);

namespace {

/// 0 when there is none.
int FirstNumberIn(std::string_view text) {
    constexpr std::string_view Digits = "0123456789";
    // Without a digit the search gives npos, which the minimum cuts to the length, leaving an
    // empty text and so 0. "a12b3" gives 12.
    text.remove_prefix(std::min(text.find_first_of(Digits), text.size()));
    return ParseInt(text.substr(0, text.find_first_not_of(Digits))).value_or(0);
}

Asset<LevelItem> LoadLooseRow(int level) {
    // Widened before the addition, so that the sum cannot overflow an int.
    return level > 0 ? Resources().Load<LevelItem>(fmt::format("data/{}", std::int64_t{level} + LevelIdOffset))
                     : nullptr;
}

Asset<LevelItem> FindRow(int level, std::string_view swapLevelString) {
    DataManager* data = DataManager::TryGetInstance();
    Asset<LevelItem> row = data && data->GetLevelConfig()
                               ? data->GetLevelItemByLevel(data->GetRealLevelBaseOnLevel(level))
                               : LoadLooseRow(level);
    const int swapLevel = FirstNumberIn(swapLevelString);
    if (row || swapLevel <= 0)
        return row;
    // The swap number is used as it stands, without the mapping to a real level that `level` goes
    // through above.
    return data ? data->GetLevelItemByLevel(swapLevel) : LoadLooseRow(swapLevel);
}

} // namespace

void LevelThumbnailItemUi::Init(int level, std::string_view swapLevelString) {
    GetNode().SetName(fmt::format("Thumbnail Level {}", level));
    _level = level;
    const bool isSelected = level == UserLevelInfo::Instance().Level();
    if (_bgImg) {
        _bgImg->SetSprite(isSelected ? _bgSelectedSpr : _bgUnselectedSpr);
        _bgImg->SetNativeSize();
    }
    if (_thumbnailImg) {
        const Asset<LevelItem> row = FindRow(level, swapLevelString);
        _thumbnailImg->SetSprite(row ? row->icon.Load() : nullptr);
        _thumbnailImg->SetNativeSize();
        _thumbnailImg->SetColor(isSelected ? _selectedColor : _unselectedColor);
        _thumbnailImg->GetNode().SetLocalScale(isSelected ? _selectedScale : _unselectedScale);
        // Without a sprite it would be a plain square.
        _thumbnailImg->SetEnabled(_thumbnailImg->GetSprite() != nullptr);
    }
}

int FirstThumbnailLevel(int level, int count, int maxLevel) {
    // With 5 thumbnails and a last level of 100, level 99 is centered from 97 but held to 96, so
    // the row ends at 100. Level 103 begins at 101, and level 2 is raised from 0 to 1.
    const int centered = level - count / 2;
    return std::max(level <= maxLevel ? std::min(centered, maxLevel + 1 - count) : centered, 1);
}

} // namespace peelbox

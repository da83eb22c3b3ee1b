#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace peelbox {

/// One level's picture in the HUD's row; the present level's stands out.
class LevelThumbnailItemUi : public engine::Component {
public:
    /// A level without a row shows the one whose number is in `swapLevelString`.
    void Init(int level, std::string_view swapLevelString = "");
    int Level() const { return _level; }

private:
    engine::Handle<engine::Image> _bgImg;
    engine::Handle<engine::Image> _thumbnailImg;
    engine::Asset<engine::Sprite> _bgSelectedSpr;
    engine::Asset<engine::Sprite> _bgUnselectedSpr;
    /// These are the picture's.
    float _selectedScale = 1;
    float _unselectedScale = 1;
    engine::Color _selectedColor;
    engine::Color _unselectedColor;

    int _level = 0;

    ENGINE_FIELDS(LevelThumbnailItemUi, Component, _bgImg, _thumbnailImg, _bgSelectedSpr, _bgUnselectedSpr,
                  _selectedScale, _unselectedScale, _selectedColor, _unselectedColor)
};

/// The level that a row of `count` thumbnails begins with: `level` stands in the middle, unless the row would begin
/// before the first level or, while `level` is an authored one, end after the last.
int FirstThumbnailLevel(int level, int count, int maxLevel);

} // namespace peelbox

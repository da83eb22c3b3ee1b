#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageMode {
    /// Nine-sliced when the sprite has a border, else stretched.
    Auto,
    Stretched,
    /// As large as fits inside the rectangle without distortion.
    Fit,
    /// As small as covers the rectangle without distortion, and cut to it.
    Cover,
    /// Repeated at its native size from the upper left.
    Tiled,
};
ENGINE_ENUM(ImageMode, Auto, Stretched, Fit, Cover, Tiled)

/// The way in which a partly filled image or a slider grows.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };
ENGINE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise)

/// A sprite, or a plain rectangle of colour without one. Where content gives no size, it has the sprite's.
class Image : public Graphic {
public:
    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Gives the rectangle the sprite's own size; nothing without a sprite.
    void SetNativeSize();
    void SetMode(ImageMode mode) { _mode = mode; }

    /// How much of the image shows, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillDirection(FillDirection direction) { _fillDirection = direction; }
    /// Shifts a tiled image, in canvas units.
    Vec2 TileOffset() const { return _tileOffset; }
    void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

    void Paint(CanvasPainter& painter) override;
    bool IsOpaque() const override;
    /// Adds "fillAmount" and "tileOffset".
    Setter BindProperty(std::string_view name) override;

protected:
    void OnCreate() override;

private:
    void PaintRadially(CanvasPainter& painter) const;
    void PaintWhole(CanvasPainter& painter) const;
    void PaintUndistorted(CanvasPainter& painter) const;
    void PaintSliced(CanvasPainter& painter) const;
    void PaintTiled(CanvasPainter& painter) const;

    Asset<Sprite> _sprite;
    ImageMode _mode = ImageMode::Auto;
    /// Scales a nine-slice border or a tile.
    float _spriteScale = 1;
    float _fillAmount = 1;
    FillDirection _fillDirection = FillDirection::Right;
    Vec2 _tileOffset;

    ENGINE_FIELDS(Image, Graphic, _sprite, _mode, _spriteScale, _fillAmount, _fillDirection, _tileOffset)
};

} // namespace engine

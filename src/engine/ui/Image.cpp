/*
 * Paints a sprite or a plain rectangle, whole or partly filled. Paint first turns the fill amount
 * into cuts on the painter, and PaintWhole then draws the full picture by mode, so no mode needs
 * to know about filling. A radial fill may take two such passes. The cuts must be in place before
 * the drawing that they limit.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Registration.h"
#include "engine/ui/CanvasPainter.h"

namespace engine {
namespace {

Rect Snapped(const CanvasPainter& painter, const Rect& rect) {
    const Rect snapped{painter.Snap(rect.min), painter.Snap(rect.max)};
    // A hairline is better blurred than gone.
    return snapped.Width() > 0 && snapped.Height() > 0 ? snapped : rect;
}

} // namespace

ENGINE_COMPONENT(Image);

void Image::OnCreate() {
    Graphic::OnCreate();
    if (_sprite)
        GetRect().SuggestSize(_sprite->Size());
}

void Image::SetNativeSize() {
    if (_sprite)
        GetRect().SetSize(_sprite->Size());
}

bool Image::IsOpaque() const {
    // A partial fill leaves some of the rectangle bare, and Fit may leave strips beside the
    // picture, so neither counts as opaque. Without a sprite the plain quad covers everything.
    return _fillAmount >= 1 && (!_sprite || (_mode != ImageMode::Fit && _sprite->IsOpaque()));
}

Animatable::Setter Image::BindProperty(std::string_view name) {
    if (name == "fillAmount")
        return [this](const Vec4& value) { SetFillAmount(value.x); };
    if (name == "tileOffset")
        return [this](const Vec4& value) { SetTileOffset(value); };
    return Graphic::BindProperty(name);
}

void Image::Paint(CanvasPainter& painter) {
    const Rect& rect = GetRect().LocalRect();
    if (_fillAmount <= 0 || rect.Width() <= 0 || rect.Height() <= 0 || !painter.Sees(rect))
        return;
    if (_fillAmount < 1) {
        // A cut keeps the side that its direction points to. At 0.25 of a width of 200, Right
        // keeps the 50 units next to the left edge and Left the 50 next to the right edge. The
        // other component of the point lies along the cut and has no effect.
        const Vec2 filled = rect.Size() * _fillAmount;
        switch (_fillDirection) {
        case FillDirection::Right: painter.Cut(rect.min + filled, {-1, 0}); break;
        case FillDirection::Left: painter.Cut(rect.max - filled, {1, 0}); break;
        case FillDirection::Up: painter.Cut(rect.min + filled, {0, -1}); break;
        case FillDirection::Down: painter.Cut(rect.max - filled, {0, 1}); break;
        case FillDirection::Clockwise:
        case FillDirection::CounterClockwise: PaintRadially(painter); return;
        }
    }
    PaintWhole(painter);
}

// The fill starts at the top. Clockwise at 0.25, the first cut keeps the right half and the
// second, with the direction {0, 1}, its upper part. At 0.75 the right half is painted whole, and
// then the left half is cut with {0, -1} to its lower part.
void Image::PaintRadially(CanvasPainter& painter) const {
    const Vec2 center = GetRect().LocalRect().Center();
    const float side = _fillDirection == FillDirection::Clockwise ? 1 : -1;
    // Cuts leave a convex shape, so more than half a turn is painted as two.
    if (_fillAmount > 0.5f) {
        painter.Cut(center, {side, 0});
        PaintWhole(painter);
        // Without this the second pass would be cut to both halves at once, and nothing of it
        // would be left.
        painter.ClearCuts();
    }
    const float angle = _fillAmount * 2 * Pi;
    painter.Cut(center, {_fillAmount > 0.5f ? -side : side, 0});
    painter.Cut(center, {-side * std::cos(angle), std::sin(angle)});
    PaintWhole(painter);
}

void Image::PaintWhole(CanvasPainter& painter) const {
    const Rect& rect = GetRect().LocalRect();
    if (!_sprite) {
        painter.Quad(Snapped(painter, rect), painter.RegionOf(nullptr));
    } else if (_mode == ImageMode::Tiled) {
        PaintTiled(painter);
    } else if (_mode == ImageMode::Fit || _mode == ImageMode::Cover) {
        PaintUndistorted(painter);
    } else if (_mode == ImageMode::Auto && _sprite->Border() != Insets()) {
        PaintSliced(painter);
    } else {
        // Stretching may scale the axes differently. A 100 by 50 sprite on 300 by 100 gives 3 and
        // 2, and the region is asked for at the smaller, 2.
        const Vec2 scale = rect.Size() / _sprite->Size();
        painter.Picture(Snapped(painter, rect), painter.RegionOf(_sprite, std::min(scale.x, scale.y)));
    }
}

void Image::PaintUndistorted(CanvasPainter& painter) const {
    const Rect& rect = GetRect().LocalRect();
    const Vec2 ratio = rect.Size() / _sprite->Size();
    // A 100 by 50 sprite in a square of 200 has the ratios 2 and 4. Fit takes 2 and draws 200 by
    // 100; Cover takes 4 and draws 400 by 200, which has to be cut to the square.
    const float scale = _mode == ImageMode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 half = _sprite->Size() * scale * 0.5f;
    if (_mode == ImageMode::Cover)
        painter.CutTo(Snapped(painter, rect));
    painter.Picture(Snapped(painter, {rect.Center() - half, rect.Center() + half}), painter.RegionOf(_sprite, scale));
}

void Image::PaintSliced(CanvasPainter& painter) const {
    const Rect rect = Snapped(painter, GetRect().LocalRect());
    const Insets& border = _sprite->Border();
    // Borders that do not fit are squeezed.
    const Vec2 scale = glm::min(Vec2(_spriteScale), rect.Size() / glm::max(border.Total(), Vec2(1e-3f)));
    // Each axis is squeezed by itself: borders of 40 in all, across a width of 20, shrink to half
    // while the height may keep its full scale.
    const Vec2 innerMin = painter.Snap(rect.min + border.LowerLeft() * scale);
    // Rounding could put the upper line below the lower one when the borders leave no middle; the
    // middle then becomes empty instead of inverted.
    const Vec2 innerMax = glm::max(innerMin, painter.Snap(rect.max - border.UpperRight() * scale));
    const Vec2 lines[] = {rect.min, innerMin, innerMax, rect.max};
    // These are fractions of the unscaled sprite, so each of the nine cells shows the same piece
    // of it however far the borders are scaled or squeezed.
    const Vec2 parts[] = {Vec2(0), border.LowerLeft() / _sprite->Size(), 1.0f - border.UpperRight() / _sprite->Size(),
                          Vec2(1)};

    const AtlasRegion& region = painter.RegionOf(_sprite, _spriteScale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.Quad({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, region,
                         {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
        }
    }
}

void Image::PaintTiled(CanvasPainter& painter) const {
    constexpr float LeastTileSize = 8;
    constexpr int MostTilesEachWay = 512;
    const Rect rect = Snapped(painter, GetRect().LocalRect());
    const Vec2 tile = glm::max(_sprite->Size() * _spriteScale, Vec2(LeastTileSize));
    // The first tile starts at or beyond the upper left corner, by less than one tile. With tiles
    // of 100 and an X offset of 30 it starts 70 to the left, so the next begins 30 inside. A width
    // of 250 then takes (250 + 70) / 100 = 3.2, rounded up to 4 columns.
    const Vec2 topLeft(rect.min.x - Repeat(-_tileOffset.x, tile.x), rect.max.y + Repeat(_tileOffset.y, tile.y));
    const Vec2 tiles = Vec2(rect.max.x - topLeft.x, topLeft.y - rect.min.y) / tile;
    const Size2 count = glm::min(Size2(CeilToInt(tiles.x), CeilToInt(tiles.y)), MostTilesEachWay);

    const AtlasRegion& region = painter.RegionOf(_sprite, _spriteScale);
    // Tiles at the edges stick out of the rectangle.
    painter.CutTo(rect);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Rows run downwards while Y grows upwards, hence the negative row.
            const Rect place{topLeft + tile * Vec2(column, -row - 1), topLeft + tile * Vec2(column + 1, -row)};
            if (painter.Sees(place))
                painter.Picture(place, region);
        }
    }
}

} // namespace engine

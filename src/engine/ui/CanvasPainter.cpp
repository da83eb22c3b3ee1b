/*
 * Turns graphics into clipped triangles and gathers them into batches. BeginCanvas sets up the
 * spaces of a canvas and must come first, since Flush adds to the list it stores. Paint then
 * derives one graphic's transform, clip and resolution and calls the graphic back, whose shapes
 * pass through Polygon to be cut, clipped and emitted. A change of texture or material flushes the
 * batch by itself, but the last batch waits for a final Flush.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/assets/ResourceStore.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

// Half a step of an 8-bit channel.
constexpr float LeastVisibleAlpha = 0.5f / 255;

/// Rounds up to one of `steps` values between each power of two and the next, so that a size in motion is rasterised
/// a few times only.
float Stepped(float scale, float steps) {
    // With 2 steps, 1.5 becomes 2. The 0.05 forgives a slight overshoot, so 1.01 stays at 1, and
    // the lower bound keeps the logarithm finite at zero.
    return std::exp2(std::ceil(std::log2(std::max(scale, 1e-3f)) * steps - 0.05f) / steps);
}

/// A node that pops up from nothing, or a little past its size, makes do with the pictures of its resting size.
float Magnification(float scale) {
    // 1.2 gives 1, while 1.3 gives about 1.41.
    return scale < 1.25f ? 1 : std::min(Stepped(scale, 2), 4.0f);
}

/// Real pixels to a unit of the canvas, as `camera` sees it.
float PixelsPerCanvasUnit(const Canvas& canvas, const Camera* camera) {
    const float realPixels = static_cast<float>(GetDevices().display.PictureSize().x) / ScreenWidth;
    if (canvas.Mode() != CanvasMode::World || !camera)
        return canvas.ScaleFactor() * realPixels;
    const Node& node = canvas.GetNode();
    // Held at the near plane, so that a canvas beside or behind the camera yields no zero or
    // negative size.
    const float distance = std::max(camera->WorldToViewportPoint(node.Position()).z, camera->NearClip());
    // The length of the node's up axis in the world, as a share of the view's height, times the
    // pixels in that height.
    const float pixels =
        glm::length(Vec3(node.LocalToWorld()[1])) / camera->ViewSizeAt(distance).y * camera->PixelSize().y;
    return std::min(Stepped(pixels * (camera->TargetTexture() ? 1 : realPixels), 2), 512.0f);
}

const Material* LoadOnce(Asset<Material>& material, std::string_view path) {
    if (!material)
        material = Resources().Require<Material>(path);
    return material.get();
}

} // namespace

void CanvasPainter::BeginCanvas(DrawList& list, const Canvas& canvas, int sortingOrder) {
    const Mat4& canvasToWorld = canvas.GetNode().LocalToWorld();
    const bool overlay = !list.GetCamera();
    // What is pending was built for the old transform and sorting order, so it must go out before
    // they are replaced.
    if (!overlay)
        Flush();
    _list = &list;
    // Overlays come sorted already, so one batch may run on through all of them.
    _batch.sortingOrder = overlay ? 0 : sortingOrder;
    _batch.transform = overlay ? Mat4(1) : canvasToWorld;
    _canvasToBatch = overlay ? canvasToWorld : Mat4(1);
    _worldToCanvas = canvas.GetNode().WorldToLocal();
    _canvasPixelsPerUnit = PixelsPerCanvasUnit(canvas, list.GetCamera());
    _visible = canvas.Mode() == CanvasMode::World ? std::nullopt : std::optional(canvas.GetRect().LocalRect());
}

void CanvasPainter::Paint(Graphic& graphic, const CanvasState& state) {
    // Must be set before SetColor, which multiplies it in.
    _groupAlpha = state.alpha;
    SetColor(graphic.DrawnColor());
    if (_color.a < LeastVisibleAlpha)
        return;

    _localToCanvas = _worldToCanvas * graphic.GetNode().LocalToWorld();
    const Vec2 right = _localToCanvas[0];
    const Vec2 up = _localToCanvas[1];
    // The axes are parallel or one is zero, so the node has no area on the canvas.
    if (right.x * up.y == right.y * up.x)
        return;
    _pixelsPerUnit = _canvasPixelsPerUnit * Magnification(std::max(glm::length(right), glm::length(up)));
    // Compares squared distances from the unit axes, which lets rounding errors through but no
    // real scaling or turning.
    _snaps = _visible && LengthSquared(right - Vec2(1, 0)) + LengthSquared(up - Vec2(0, 1)) < 1e-8f;
    _clip = state.clip && _visible ? Intersection(*state.clip, *_visible) : state.clip ? state.clip : _visible;
    _material = graphic.IsGray() ? LoadOnce(_grayMaterial, "materials/SpriteGrey") : nullptr;
    // Cuts left by the previous graphic would otherwise apply to this one.
    ClearCuts();
    graphic.Paint(*this);
}

void CanvasPainter::Flush() {
    if (!_indices.empty()) {
        _batch.vertices = _vertices;
        _batch.indices = _indices;
        _list->Add(_batch);
    }
    _vertices.clear();
    _indices.clear();
}

void CanvasPainter::SetAdditive(bool additive) {
    _material = additive ? LoadOnce(_additiveMaterial, "materials/SpriteAdditive") : nullptr;
}

const AtlasRegion& CanvasPainter::RegionOf(const Asset<Sprite>& sprite, float scale) {
    if (!sprite)
        return _atlas.WhiteRegion();
    if (sprite->GetFormat() == Sprite::Format::Texture) {
        // The region's default `uv` already spans the whole texture.
        _wholeTexture.texture = sprite->GetTexture().get();
        return _wholeTexture;
    }
    float pixels = Stepped(scale, 4) * _pixelsPerUnit;
    if (sprite->GetFormat() == Sprite::Format::Png)
        pixels = std::min(pixels, 1.0f);
    const Vec2 size = sprite->Size() * pixels;
    return _atlas.SpriteRegion(sprite, {RoundToInt(size.x), RoundToInt(size.y)});
}

Vec2 CanvasPainter::Snap(Vec2 point) const {
    if (!_snaps || !_visible)
        return point;
    // The bias keeps a point that lies right between two pixels from flickering with the rounding errors.
    const Vec2 origin = Vec2(_localToCanvas[3]) - _visible->min;
    // Rounds in pixels counted from the visible lower left, then converts back: with 2 pixels to a
    // unit and no origin, 3.3 becomes 7 pixels, or 3.5. Merely adding the origin works because the
    // axes are unit ones.
    return glm::floor((point + origin) * _canvasPixelsPerUnit + 0.51f) / _canvasPixelsPerUnit - origin;
}

bool CanvasPainter::Sees(const Rect& rect) const {
    // Looks at the clip only, not at the cuts.
    return !_clip || Overlap(Transformed(rect, _localToCanvas), *_clip);
}

std::array<CanvasPainter::HalfPlane, 4> CanvasPainter::SidesOf(const Rect& rect) {
    // The normals point inwards: for a rect from 10 to 50 in x, the point 60 has heights 50 and
    // -10 and is dropped by the second.
    return {{{{1, 0}, -rect.min.x}, {{0, 1}, -rect.min.y}, {{-1, 0}, rect.max.x}, {{0, -1}, rect.max.y}}};
}

void CanvasPainter::CutTo(const Rect& rect) {
    for (const HalfPlane& side : SidesOf(rect))
        _cuts.push_back(side);
}

void CanvasPainter::Quad(const Rect& rect, const AtlasRegion& region, const Rect& part) {
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // Works for a `uv` that runs downwards too: from 1 to 0, a part starting at 0.25 starts at
    // 0.75.
    const Vec2 min = region.uv.min + region.uv.Size() * part.min;
    const Vec2 max = region.uv.min + region.uv.Size() * part.max;
    const Corner corners[] = {{rect.min, min},
                              {{rect.min.x, rect.max.y}, {min.x, max.y}},
                              {rect.max, max},
                              {{rect.max.x, rect.min.y}, {max.x, min.y}}};
    Polygon(corners, region.texture);
}

void CanvasPainter::Picture(const Rect& rect, const AtlasRegion& region) {
    if (region.pieces.empty())
        Quad(rect, region);
    for (const Rect& piece : region.pieces)
        Quad({rect.min + rect.Size() * piece.min, rect.min + rect.Size() * piece.max}, region, piece);
}

void CanvasPainter::Polygon(std::span<const Corner> corners, const Texture* texture) {
    _polygon.assign(corners.begin(), corners.end());
    // Cuts are in the space of the graphic's node, so they must be made before the corners move to
    // the canvas; the clip is applied after that.
    for (const HalfPlane& cut : _cuts)
        CutPolygon(cut);

    // A rect is convex, so when it contains each corner it contains the whole shape, and the four
    // clipping passes can be skipped.
    bool inside = true;
    for (Corner& corner : _polygon) {
        corner.position = TransformPoint(_localToCanvas, Vec3(corner.position, 0));
        inside &= !_clip || _clip->Contains(corner.position);
    }
    if (!inside && _clip) {
        for (const HalfPlane& side : SidesOf(*_clip))
            CutPolygon(side);
    }
    // Cutting may leave nothing.
    if (_polygon.size() >= 3)
        EmitPolygon(texture);
}

void CanvasPainter::CutPolygon(const HalfPlane& plane) {
    _cutPolygon.clear();
    for (std::size_t i = 0; i < _polygon.size(); ++i) {
        const Corner& from = _polygon[i];
        const Corner& to = _polygon[(i + 1) % _polygon.size()];
        const float fromHeight = glm::dot(plane.normal, from.position) + plane.offset;
        const float toHeight = glm::dot(plane.normal, to.position) + plane.offset;
        // A corner right on the line is kept here, and the strict test below adds no second point
        // for it.
        if (fromHeight >= 0)
            _cutPolygon.push_back(from);
        if (fromHeight * toHeight < 0) {
            // Heights of 3 and -1 give 0.75, three quarters of the way along the edge.
            const float t = fromHeight / (fromHeight - toHeight);
            _cutPolygon.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    _polygon.assign(_cutPolygon.begin(), _cutPolygon.end());
}

void CanvasPainter::EmitPolygon(const Texture* texture) {
    if (texture != _batch.texture || _material != _batch.material) {
        // The collected vertices belong to the old texture and material, so they go out before
        // either changes.
        Flush();
        _batch.texture = texture;
        _batch.material = _material;
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Corner& corner : _polygon)
        _vertices.push_back(
            {TransformPoint(_canvasToBatch, Vec3(corner.position, 0)), corner.uv, ToColor32(corner.color * _color)});
    // A fan around the first corner, which needs a convex shape: four corners give the triangles 0
    // 1 2 and 0 2 3.
    for (std::uint32_t i = 2; i < _polygon.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

} // namespace engine

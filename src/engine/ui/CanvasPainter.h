#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Graphic;

/// Collects the shapes of a canvas's graphics into as few batches as their textures allow. Clipping cuts the shapes
/// themselves, so it costs no batch. Points are in the space of the graphic's node.
class CanvasPainter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// A sprite made sharp for `scale` units to each of its own; plain white for none. Valid until the next call.
    const AtlasRegion& RegionOf(const Asset<Sprite>& sprite, float scale = 1);
    Atlas& GetAtlas() { return _atlas; }
    /// The resolution at which the present graphic is worth rasterising. It changes in few steps as the node is scaled.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// The nearest point that lies on the picture's pixel grid, while the graphic is neither scaled nor turned.
    Vec2 Snap(Vec2 point) const;
    /// False when none of `rect` would show.
    bool Sees(const Rect& rect) const;

    /// Multiplies what follows, in place of the graphic's `DrawnColor`.
    void SetColor(const Color& color) { _color = color.WithAlpha(color.a * _groupAlpha); }
    /// Whether what follows of this graphic adds its light to what lies behind.
    void SetAdditive(bool additive);
    /// Drops from what follows all that lies behind the line through `point` that faces along `normal`.
    void Cut(Vec2 point, Vec2 normal) { _cuts.push_back({normal, -glm::dot(normal, point)}); }
    void CutTo(const Rect& rect);
    void ClearCuts() { _cuts.clear(); }

    /// Shows `part` of the region, in fractions from its lower left.
    void Quad(const Rect& rect, const AtlasRegion& region, const Rect& part = {Vec2(0), Vec2(1)});
    /// Shows the whole region, leaving out its empty parts.
    void Picture(const Rect& rect, const AtlasRegion& region);
    /// Convex, in either winding.
    void Polygon(std::span<const Corner> corners, const Texture* texture);

    /// For the canvas system.
    void BeginCanvas(DrawList& list, const Canvas& canvas, int sortingOrder);
    void Paint(Graphic& graphic, const CanvasState& state);
    void Flush();

private:
    /// Keeps the points for which `dot(normal, point) + offset` is not negative.
    struct HalfPlane {
        Vec2 normal;
        float offset = 0;
    };

    static std::array<HalfPlane, 4> SidesOf(const Rect& rect);
    void CutPolygon(const HalfPlane& plane);
    void EmitPolygon(const Texture* texture);

    Atlas _atlas;
    AtlasRegion _wholeTexture;
    Asset<Material> _grayMaterial;
    Asset<Material> _additiveMaterial;

    DrawList* _list = nullptr;
    Batch _batch;
    Mat4 _worldToCanvas{1};
    /// Takes the canvas to the space of its vertices: all overlays share the screen's, and with it their batches.
    Mat4 _canvasToBatch{1};
    float _canvasPixelsPerUnit = 1;
    /// What the screen shows of a canvas that covers it.
    std::optional<Rect> _visible;

    Mat4 _localToCanvas{1};
    float _pixelsPerUnit = 1;
    bool _snaps = false;
    float _groupAlpha = 1;
    Color _color;
    const Material* _material = nullptr;
    /// In the space of the canvas.
    std::optional<Rect> _clip;
    std::vector<HalfPlane> _cuts;

    std::vector<Corner> _polygon;
    std::vector<Corner> _cutPolygon;
    std::vector<BatchVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine

#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <span>

namespace engine {

class Camera;
class Mesh;
class MeshRenderer;
class PropertyBlock;
class Texture;
struct Material;

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    /// Not premultiplied; it multiplies the texture.
    Color32 color;
};

/// Blended, two-sided triangles that are made afresh for a picture, and drawn in one call. Vertices and indices are
/// copied when it is added; what the pointers refer to must last until the picture is drawn.
struct Batch {
    std::span<const BatchVertex> vertices;
    std::span<const std::uint32_t> indices;
    /// The shader's "_MainTex"; null is white.
    const Texture* texture = nullptr;
    /// Null is "materials/Sprite"; "materials/SpriteAdditive" and "materials/SpriteGrey" are there too.
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
    /// Takes the vertices to the world, or for the overlay to the virtual screen.
    Mat4 transform{1};
    /// On the virtual screen; nothing outside it is drawn.
    std::optional<Rect> scissor;
    /// Blended things are drawn by rising order, then from far to near by their origin (here `transform`'s), then in
    /// the order they were added. The overlay knows no distance.
    int sortingOrder = 0;
    /// Whether opaque things in front of it hide it; never in the overlay.
    bool depthTest = true;
};

/// One draw call, as a back end sees it.
struct DrawItem {
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
    Mat4 transform{1};

    /// Null for a batch.
    const Mesh* mesh = nullptr;
    int submesh = 0;
    /// From 0 to 1.
    float blendWeight = 0;

    /// A batch's part of the list's indices.
    int firstIndex = 0;
    int indexCount = 0;
    const Texture* texture = nullptr;
    std::optional<Rect> scissor;
    bool depthTest = true;
};

/// All that one camera draws, or the overlay that follows the cameras. It keeps its memory from picture to picture.
class DrawList {
public:
    /// Null for the overlay.
    const Camera* GetCamera() const { return _camera; }
    /// Whether this is a camera's list, and the camera shows `layer`.
    bool Shows(Layer layer) const;

    void Add(const Batch& batch);
    void Add(const MeshRenderer& renderer);
    /// Tells that the overlay leaves no pixel of the cameras' picture to be seen, which is then not drawn.
    void HideCameras() { _hidesCameras = true; }

    /// For the renderer and its back end.
    void Begin(const Camera* camera, const Material* batchMaterial);
    void Sort();
    int ItemCount() const { return static_cast<int>(_order.size()); }
    /// In drawing order, once sorted.
    const DrawItem& Item(int index) const { return _items[_order[index].item]; }
    bool HidesCameras() const { return _hidesCameras; }
    bool HasMeshes() const { return _hasMeshes; }
    std::span<const BatchVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    const Mat4& WorldToView() const { return _worldToView; }
    const Mat4& Projection() const { return _projection; }

private:
    struct SortKey {
        bool blended;
        int sortingOrder;
        /// Negated for what is blended.
        float distance;
        int item;

        auto operator<=>(const SortKey&) const = default;
    };

    void Push(const DrawItem& item, bool blended, int sortingOrder, const Vec3& center);

    const Camera* _camera = nullptr;
    const Material* _batchMaterial = nullptr;
    Mat4 _worldToView{1};
    Mat4 _projection{1};
    std::vector<DrawItem> _items;
    std::vector<SortKey> _order;
    std::vector<BatchVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    bool _hasMeshes = false;
    bool _hidesCameras = false;
};

} // namespace engine

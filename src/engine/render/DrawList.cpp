/*
 * Collects what one camera, or the overlay when there is none, has to draw. `Begin` must come
 * first, as it empties the lists and sets the camera that `Add` and `Push` rely on. Both kinds of
 * `Add` end in `Push`, which stores an item and a sort key with its index; `Sort` then moves only
 * the keys.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace engine {
namespace {

Mat4 OverlayProjection() {
    const Vec2 screen = ScreenSize();
    Mat4 projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y);
    // Flattened, so that nothing is clipped for its depth.
    projection[2][2] = 0;
    return projection;
}

} // namespace

bool DrawList::Shows(Layer layer) const {
    // The overlay has no camera, and so shows no layer.
    return _camera && _camera->CullingMask().Has(layer);
}

void DrawList::Add(const Batch& batch) {
    const Material* material = batch.material ? batch.material : _batchMaterial;
    // Empty batches must leave here, since `max` below needs at least one index.
    if (batch.indices.empty() || !material || !material->shader)
        return;
    if (std::ranges::max(batch.indices) >= batch.vertices.size())
        throw std::invalid_argument("a batch has an index out of range");

    // `firstIndex` is taken before this batch's indices are appended, so it marks their start.
    // Batches count as blended, and their distance is measured at the transform's origin. Without
    // a camera there is no depth test.
    Push({.material = material,
          .properties = batch.properties,
          .transform = batch.transform,
          .firstIndex = Count(_indices),
          .indexCount = Count(batch.indices),
          .texture = batch.texture,
          .scissor = batch.scissor,
          .depthTest = batch.depthTest && _camera},
         true, batch.sortingOrder, batch.transform[3]);
    // Indices are shifted to the shared array: with 100 vertices already there, index 2 becomes
    // 102. The count must be read before the new vertices go in.
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    for (const std::uint32_t index : batch.indices)
        _indices.push_back(firstVertex + index);
    _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
}

void DrawList::Add(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.GetMesh().get();
    if (!mesh || mesh->VertexCount() == 0 || mesh->SubmeshCount() == 0)
        return;
    // One item serves all slots; the loop changes only its material and submesh. It points into
    // the renderer and mesh, which must outlive its use.
    DrawItem item{.properties = &renderer.Properties(),
                  .transform = renderer.GetNode().LocalToWorld(),
                  .mesh = mesh,
                  .blendWeight = renderer.BlendShapeWeight() / MeshRenderer::FullBlendWeight};
    const Vec3 center = TransformPoint(item.transform, mesh->LocalBounds().Center());
    for (int slot = 0; slot < Count(renderer.Materials()); ++slot) {
        item.material = renderer.Materials()[slot].get();
        // Surplus materials draw the last submesh again: three materials on two submeshes use 0, 1
        // and 1.
        item.submesh = std::min(slot, mesh->SubmeshCount() - 1);
        if (!item.material || !item.material->shader || mesh->Geometry().submeshes[item.submesh].empty())
            continue;
        Push(item, item.material->blend != Blend::Opaque, renderer.SortingOrder(), center);
        _hasMeshes = true;
    }
}

void DrawList::Begin(const Camera* camera, const Material* batchMaterial) {
    _camera = camera;
    _batchMaterial = batchMaterial;
    _worldToView = camera ? camera->WorldToView() : Mat4(1);
    _projection = camera ? camera->Projection() : OverlayProjection();
    _items.clear();
    _order.clear();
    _vertices.clear();
    _indices.clear();
    _hasMeshes = false;
    _hidesCameras = false;
}

void DrawList::Sort() {
    std::ranges::sort(_order);
}

void DrawList::Push(const DrawItem& item, bool blended, int sortingOrder, const Vec3& center) {
    // Opaque things go from near to far, so that what they hide is never shaded.
    const float depth = _camera ? TransformPoint(_worldToView, center).z : 0;
    // NaN compares with nothing and would upset the sort, so it counts as 0.
    const float distance = std::isnan(depth) ? 0 : depth;
    // Blended things need the reverse, far to near: distances 5 and 10 become -5 and -10, which
    // puts 10 first. The index is taken before the item is added, so it points to it.
    _order.push_back({blended, sortingOrder, blended ? -distance : distance, Count(_items)});
    _items.push_back(item);
}

} // namespace engine

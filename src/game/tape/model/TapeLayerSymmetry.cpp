/*
 * Finds the carton part that mirrors another across the model's symmetry plane. The plane's normal
 * and pivot are worked out from the settings on each call. A part is reduced to one point, that
 * point is reflected, and the entry nearest to the reflection is taken if it is close enough and
 * clearly closer than the runner-up. The tolerances grow with the model's renderer bounds and have
 * fixed values for a model without renderers.
 */
#include "engine/scene/Node.h"
#include "game/tape/model/RendererBounds.h"
#include "game/tape/model/TapeLayerManager.h"

#include <algorithm>
#include <limits>

namespace peelbox {

using namespace engine;

namespace {

constexpr float NoLength = 1e-10f;

float LongestSide(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return std::max({size.x, size.y, size.z});
}

Vec3 DirectionOrForward(const Vec3& vector) {
    return glm::length(vector) > NoLength ? glm::normalize(vector) : Forward;
}

/// The axis about which a plane of the author's own is turned.
Vec3 TurningAxis(const Vec3& customNormal) {
    if (glm::length(customNormal) <= NoLength)
        return Forward;
    const Vec3 normal = glm::normalize(customNormal);
    // The axis must be square to the normal, since turning a vector about itself changes nothing.
    // For a vertical normal the product with `Up` vanishes, hence the second choice, `Right`.
    const Vec3 level = glm::cross(normal, Up);
    return Normalized(glm::length(level) < 1e-6f ? glm::cross(normal, Right) : level);
}

} // namespace

Vec3 TapeLayerManager::GetSymmetryCenter() const {
    return GetNode().Position();
}

Vec3 TapeLayerManager::GetSymmetryNormalWorld() const {
    // `XZ` and `None` keep these two defaults.
    Vec3 normal = Forward;
    Vec3 axis = Up;
    if (_symmetryPlane == SymmetryPlane::XY) {
        normal = Up;
        axis = Forward;
    } else if (_symmetryPlane == SymmetryPlane::YZ) {
        normal = Right;
    } else if (_symmetryPlane == SymmetryPlane::Custom) {
        normal = DirectionOrForward(_customSurfaceNormal);
        axis = TurningAxis(_customSurfaceNormal);
    }
    const bool turned = std::abs(_symmetryPlaneRotation) > 0.001f;
    return turned ? Normalized(AngleAxis(_symmetryPlaneRotation, axis) * normal) : normal;
}

Vec3 TapeLayerManager::GetSymmetryRotationAxis() const {
    if (_symmetryPlane == SymmetryPlane::Custom)
        return DirectionOrForward(_customSurfaceNormal);
    return _symmetryPlane == SymmetryPlane::XY ? Forward : Up;
}

Vec3 TapeLayerManager::SymmetryPivot() const {
    return _symmetryPlane == SymmetryPlane::Custom ? _customPivotPoint : GetSymmetryCenter();
}

Vec3 TapeLayerManager::GetSymmetryPlanePoint() const {
    return SymmetryPivot() + GetSymmetryNormalWorld() * _symmetryPlaneOffset;
}

std::optional<Bounds> TapeLayerManager::TryGetTotalRendererBounds() const {
    return RendererBounds(GetNode());
}

float TapeLayerManager::GetAutoPairMaxDistance() const {
    const std::optional<Bounds> bounds = TryGetTotalRendererBounds();
    // A longest side of 2 gives 0.5; one of 0.1 would give 0.025 and is raised to 0.05.
    return bounds ? std::max(0.05f, LongestSide(*bounds) * 0.25f) : 0.25f;
}

Vec3 TapeLayerManager::GetLayerRepresentativePoint(const Node* part) {
    if (!part)
        return Vec3(0);
    const std::optional<Bounds> bounds = RendererBounds(*part);
    // A node's origin may lie well away from its mesh, so it serves only for a part without
    // renderers.
    return bounds ? bounds->Center() : part->Position();
}

const TapeLayerManager::LayerEntry* TapeLayerManager::TryFindSymmetricLayer(const LayerEntry& source) const {
    const Vec3 normal = GetSymmetryNormalWorld();
    if (!source.layerTransform || !_symmetryEnabled || _symmetryPlane == SymmetryPlane::None ||
        glm::length(normal) < NoLength)
        return nullptr;

    const std::optional<Bounds> bounds = TryGetTotalRendererBounds();
    // A longest side of 2 gives 0.001; the limits take hold below 1 and above 40.
    const float tolerance = bounds ? Clamp(LongestSide(*bounds) * 0.0005f, 0.0005f, 0.02f) : 0.001f;
    const Vec3 point = GetLayerRepresentativePoint(source.layerTransform);
    const float offPlane = glm::dot(normal, point - SymmetryPivot());
    // Going back twice the signed distance reflects the point: with normal (1, 0, 0) and the pivot
    // at the origin, (3, 1, 0) becomes (-3, 1, 0). This needs a unit normal. A part on the plane
    // yields the address of the caller's own `source`; other results point into `_layers` and do
    // not outlive a rebuild.
    return std::abs(offPlane) <= tolerance ? &source : FindLayerNear(point - normal * (2 * offPlane), source);
}

Node* TapeLayerManager::TryFindSymmetricLayer(const Node* sourceLayer) const {
    const LayerEntry* source = FindByTransform(sourceLayer);
    const LayerEntry* twin = source ? TryFindSymmetricLayer(*source) : nullptr;
    return twin ? twin->layerTransform.Get() : nullptr;
}

const TapeLayerManager::LayerEntry* TapeLayerManager::FindLayerNear(const Vec3& point, const LayerEntry& except) const {
    constexpr float Nowhere = std::numeric_limits<float>::max();
    const LayerEntry* nearest = nullptr;
    float best = Nowhere;
    float second = Nowhere;
    for (const LayerEntry& entry : _layers) {
        if (!entry.layerTransform || entry.layerTransform.Get() == except.layerTransform.Get())
            continue;
        const float distance = glm::distance(point, GetLayerRepresentativePoint(entry.layerTransform));
        // Must come before `best` changes, so that a beaten best becomes the runner-up. Distances
        // 5, 2, 3 leave `best` at 2 and `second` at 3.
        second = std::min(second, std::max(distance, best));
        if (distance < best) {
            best = distance;
            nearest = &entry;
        }
    }
    const bool near = best <= GetAutoPairMaxDistance() * _symmetryAutoPairMaxDistMul;
    // A lone candidate has no runner-up and passes. At a ratio of 0.5, a best of 0.1 needs the
    // next at 0.2 or further.
    const bool unmistakable = second == Nowhere || best <= second * _symmetryAutoPairUniquenessRatio;
    return near && unmistakable ? nearest : nullptr;
}

} // namespace peelbox

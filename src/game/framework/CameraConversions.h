#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

// Finding the point that one camera or canvas shows at the same place on the screen as another. A null `worldCamera`
// means the main camera; when there is none either, the answer is the point on the screen.
namespace peelbox {

/// The point under a rectangle's pivot, `worldZ` in front of the world camera; a `worldZ` of 0 means as far in front as
/// the camera is from z = 0. `uiCamera` is null for an overlay canvas. Zero without a rectangle.
engine::Vec3 ConvertUIToWorldPosition(const engine::RectTransform* uiRect, const engine::Camera* uiCamera,
                                      const engine::Camera* worldCamera, float worldZ = 0);

/// Where a rectangle's pivot appears in the own space of `targetParent`, which may be on another canvas. Zero when
/// either is missing.
engine::Vec2 ConvertUiPos(const engine::RectTransform* sourceRect, const engine::RectTransform* targetParent);

/// The point that `worldCamera` shows where `targetCamera` shows `worldPosition`; unchanged without a `targetCamera`.
engine::Vec3 ConvertWorldPositionBetweenCameras(const engine::Vec3& worldPosition, const engine::Camera* targetCamera,
                                                const engine::Camera* worldCamera, float depthForWorldCamera = 10);

} // namespace peelbox

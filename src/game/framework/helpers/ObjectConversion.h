#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
} // namespace engine

// Laying a rectangle of a canvas over what the player sees elsewhere. The rectangle is anchored at the canvas's middle.
namespace peelbox {

/// Gives `target` the place and size that `source`, of any canvas, has on the screen.
void ConvertRectTransformToUI(const engine::RectTransform& source, engine::RectTransform& target,
                              const engine::Canvas& canvas, engine::Vec2 sizeOffset = {});
void ConvertUIImageToUI(const engine::Image& source, engine::RectTransform& target, const engine::Canvas& canvas,
                        engine::Vec2 sizeOffset = {});
/// The same for a box in the world as the main camera sees it; nothing when it does not.
void Convert3DObjectToUI(const engine::Bounds& bounds, engine::RectTransform& target, const engine::Canvas& canvas,
                         engine::Vec2 sizeOffset = {}, engine::Vec2 offset = {});

/// Where the main camera shows a point, in the canvas's own space; zero without that camera.
engine::Vec2 WorldToUIPosition(const engine::Canvas& canvas, const engine::Vec3& worldPoint);
/// Where the middle of `source` is, moved by virtual pixels, in the canvas's own space.
engine::Vec2 GetUIPositionFromRect(const engine::RectTransform& source, const engine::Canvas& canvas,
                                   engine::Vec2 offset = {});
engine::Vec2 ConvertScreenSizeToUISize(const engine::Canvas& canvas, engine::Vec2 screenSize);
/// Zero without a rectangle.
engine::Vec3 GetRectTransformCenterWorldPosition(const engine::RectTransform* rect);

} // namespace peelbox

/*
 * Carries positions and sizes from the screen into a canvas's own units. Rectangles and world
 * boxes are both reduced to a screen box that encloses their corners, and Cover then lays the
 * target over that box. The functions for single points skip the box and go straight through
 * ScreenToCanvas.
 */
#include "game/framework/helpers/ObjectConversion.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace peelbox {

using namespace engine;

namespace {

// A point for which the canvas has no local position counts as zero.
Vec2 ScreenToCanvas(const Canvas& canvas, Vec2 screenPoint) {
    return canvas.GetRect().ScreenToLocal(screenPoint).value_or(Vec2(0));
}

// Both offsets are added after the conversion, so they are in canvas units. GetUIPositionFromRect
// adds its offset before it.
void Cover(const Bounds& screenBox, RectTransform& target, const Canvas& canvas, Vec2 sizeOffset, Vec2 offset) {
    target.SetAnchoredPosition(ScreenToCanvas(canvas, screenBox.Center()) + offset);
    target.SetSizeDelta(ConvertScreenSizeToUISize(canvas, screenBox.Size()) + sizeOffset);
}

} // namespace

void ConvertRectTransformToUI(const RectTransform& source, RectTransform& target, const Canvas& canvas,
                              Vec2 sizeOffset) {
    const auto* sourceCanvas = source.GetNode().FindInParents<Canvas>();
    Bounds screenBox;
    // Without a canvas above the source, its world x and y are taken as screen coordinates. A
    // rotated source yields the upright box around its corners.
    for (const Vec3& corner : source.WorldCorners())
        screenBox.Add(Vec3(sourceCanvas ? sourceCanvas->WorldToScreen(corner) : Vec2(corner), 0));
    Cover(screenBox, target, canvas, sizeOffset, {});
}

void ConvertUIImageToUI(const Image& source, RectTransform& target, const Canvas& canvas, Vec2 sizeOffset) {
    ConvertRectTransformToUI(source.GetRect(), target, canvas, sizeOffset);
}

void Convert3DObjectToUI(const Bounds& bounds, RectTransform& target, const Canvas& canvas, Vec2 sizeOffset,
                         Vec2 offset) {
    const Camera* camera = Camera::Main();
    Bounds screenBox;
    // Without a main camera the loop does not run, the box stays empty and the target is left
    // untouched.
    for (int corner = 0; camera && corner < 8; ++corner) {
        const Vec3 point = camera->WorldToScreenPoint(bounds.Corner(corner));
        // A corner behind the camera has no meaningful screen position, so a box that is partly
        // behind is measured by its front corners alone.
        if (point.z > 0)
            screenBox.Add(point);
    }
    if (!screenBox.IsEmpty())
        Cover(screenBox, target, canvas, sizeOffset, offset);
}

Vec2 WorldToUIPosition(const Canvas& canvas, const Vec3& worldPoint) {
    const Camera* camera = Camera::Main();
    return camera ? ScreenToCanvas(canvas, camera->WorldToScreenPoint(worldPoint)) : Vec2(0);
}

Vec2 GetUIPositionFromRect(const RectTransform& source, const Canvas& canvas, Vec2 offset) {
    return ScreenToCanvas(canvas, source.ScreenCenter() + offset);
}

Vec2 ConvertScreenSizeToUISize(const Canvas& canvas, Vec2 screenSize) {
    // With a scale factor of 2, 200 by 100 screen pixels become 100 by 50 units.
    return screenSize / canvas.ScaleFactor();
}

Vec3 GetRectTransformCenterWorldPosition(const RectTransform* rect) {
    return rect ? rect->WorldCenter() : Vec3(0);
}

} // namespace peelbox

/*
 * Converts positions by way of the screen: the source camera or canvas projects a point onto it,
 * and the target camera or rectangle maps that point back into its own space. The way back through
 * a camera needs a depth in front of it, which the screen point alone can't give. That depth comes
 * from the caller or from the camera's own distance.
 */
#include "game/framework/CameraConversions.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace peelbox {

using namespace engine;

namespace {

const Camera* OrMain(const Camera* camera) {
    return camera ? camera : Camera::Main();
}

} // namespace

Vec3 ConvertUIToWorldPosition(const RectTransform* uiRect, const Camera* uiCamera, const Camera* worldCamera,
                              float worldZ) {
    if (!uiRect)
        return Vec3(0);
    const Vec3 position = uiRect->GetNode().Position();
    const Vec2 screenPoint = uiCamera ? uiCamera->WorldToScreenPoint(position) : position;
    const Camera* camera = OrMain(worldCamera);
    if (!camera)
        return {screenPoint, 0};
    // With the camera at z = -10, facing the plane z = 0, a worldZ of 0 gives a depth of 10 and
    // the result lies on that plane.
    const float depth = Approximately(worldZ, 0) ? std::abs(camera->GetNode().Position().z) : worldZ;
    return camera->ScreenToWorldPoint({screenPoint, depth});
}

Vec2 ConvertUiPos(const RectTransform* sourceRect, const RectTransform* targetParent) {
    if (!sourceRect || !targetParent)
        return Vec2(0);
    const Node& source = sourceRect->GetNode();
    const Canvas* canvas = source.FindInParents<Canvas>();
    const Vec2 screenPoint = canvas ? canvas->WorldToScreen(source.Position()) : Vec2(source.Position());
    // A failed mapping also gives zero, which the caller can't tell from a hit on the origin.
    return targetParent->ScreenToLocal(screenPoint).value_or(Vec2(0));
}

Vec3 ConvertWorldPositionBetweenCameras(const Vec3& worldPosition, const Camera* targetCamera,
                                        const Camera* worldCamera, float depthForWorldCamera) {
    if (!targetCamera)
        return worldPosition;
    const Vec3 screenPoint = targetCamera->WorldToScreenPoint(worldPosition);
    const Camera* camera = OrMain(worldCamera);
    return camera ? camera->ScreenToWorldPoint({Vec2(screenPoint), depthForWorldCamera}) : screenPoint;
}

} // namespace peelbox

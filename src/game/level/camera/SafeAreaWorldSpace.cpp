/*
 * Shifts a world-space node by the gap between the middle of the screen and the middle of its safe
 * area, measured in the world at the node's own depth. It can also shrink the node by the safe
 * area's share of the screen. Both changes build on the node's present position and scale, so
 * every further ApplySafeArea adds to the one before.
 */
#include "game/level/camera/SafeAreaWorldSpace.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(SafeAreaWorldSpace);

namespace {

/// How far in front of the camera to measure; always in front, wherever the point is.
float DepthOf(const Vec3& point, const Node& camera) {
    constexpr float LeastDepth = 0.01f;
    const Vec3 offset = point - camera.Position();
    // A point level with or behind the camera fails the first measure; the distance along z is
    // tried next, and 1 stands in for both.
    for (const float depth : {glm::dot(offset, camera.TransformDirection(Forward)), std::abs(offset.z)}) {
        if (depth >= LeastDepth)
            return depth;
    }
    return 1;
}

} // namespace

Rect SafeAreaWorldSpace::GetSafeArea() {
    return GetDevices().display.SafeArea();
}

void SafeAreaWorldSpace::ApplySafeArea() {
    const Camera* camera = _targetCamera ? _targetCamera.Get() : Camera::Main();
    if (!camera) {
        LogError("{} could not find a camera for SafeAreaWorldSpace!", Name());
        return;
    }
    Node& node = GetNode();
    const Vec2 screen = ScreenSize();
    const Rect safe = GetSafeArea();
    const float depth = DepthOf(node.Position(), camera->GetNode());
    const Vec3 offset =
        camera->ScreenToWorldPoint({safe.Center(), depth}) - camera->ScreenToWorldPoint({screen / 2.0f, depth});
    node.SetPosition(node.Position() + offset);

    if (_adjustScale) {
        // A safe area 1800 high on a screen 2000 high gives a share of 0.9.
        const Vec2 share = safe.Size() / screen;
        node.SetLocalScale(node.LocalScale() * Vec3(_conformX ? share.x : 1, _conformY ? share.y : 1, 1));
    }
    if (const Vec3& scale = node.LocalScale(); _logging) {
        LogInfo("{} - Offset: ({}, {}, {}), Scale: ({}, {}, {}), SafeArea: ({}, {}, {}, {}), Screen: ({}, {})", Name(),
                offset.x, offset.y, offset.z, scale.x, scale.y, scale.z, safe.min.x, safe.min.y, safe.Width(),
                safe.Height(), screen.x, screen.y);
    }
}

} // namespace peelbox

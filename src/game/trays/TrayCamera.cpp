/*
 * Sizes the tray area's orthographic camera and shifts it vertically to suit the screen's safe
 * area, on waking and again in each late update. It can also carry a node over from the main
 * camera, converting position, rotation and scale so that it looks unchanged.
 */
#include "game/trays/TrayCamera.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Registration.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/framework/CameraConversions.h"
#include "game/level/ScreenFit.h"

namespace peelbox {

ENGINE_COMPONENT(TrayCamera);

void TrayCamera::OnWake() {
    _camera = &GetNode().GetOrAdd<engine::Camera>();
    FitScreen();
}

void TrayCamera::OnLateUpdate() {
    FitScreen();
}

void TrayCamera::FitScreen() {
    const engine::Vec2 screen = engine::ScreenSize();
    const float halfHeight = TrayRowHeight(FitUiSize(screen).y);
    // Maps the safe area's top from pixels to a height above the camera's centre. With a screen
    // 2000 high, a safe top at 1900 and a half height of 10, that is (3800 / 2000 - 1) * 10 = 9; a
    // margin of 2 then puts the camera at y = -7.
    const float safeTop = (2 * engine::GetDevices().display.SafeArea().max.y / screen.y - 1) * halfHeight;
    _camera->SetOrthographicSize(halfHeight);

    const engine::Vec3 position{0, _topMargin - safeTop, GetNode().LocalPosition().z};
    if (position != GetNode().LocalPosition())
        GetNode().SetLocalPosition(position);
}

void TrayCamera::Adopt(engine::Node& node) const {
    const engine::Camera* from = engine::Camera::Main();
    if (!from || !_camera)
        return;
    const float distance = from->WorldToViewportPoint(node.Position()).z;
    // Measured before the node moves, as its old depth sets its apparent size. A main view 20 high
    // there against 10 here gives a zoom of 0.5.
    const float zoom = _camera->ViewSizeAt(_adoptDistance).y / from->ViewSizeAt(distance).y;
    node.SetPosition(ConvertWorldPositionBetweenCameras(node.Position(), from, _camera, _adoptDistance));
    // Takes off the main camera's rotation and puts on this one's, so the node keeps its angle to
    // the viewer.
    node.SetRotation(GetNode().Rotation() * engine::Inverse(from->GetNode().Rotation()) * node.Rotation());
    node.SetLocalScale(node.LocalScale() * zoom);
    // A trail that was left in the other camera's view would show somewhere else in this one.
    if (auto* trail = node.FindInChildren<engine::ParticleSystem>())
        trail->Clear();
}

} // namespace peelbox

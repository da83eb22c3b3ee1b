/*
 * Computes a camera's matrices and converts points between the world, the viewport and the screen.
 * Both the projection and the conversions take the view's extent from `ViewSizeAt`, so they agree
 * on what is visible. An enabled camera stands in the renderer's list, where `Main` looks for it.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

ENGINE_COMPONENT(Camera);

Camera* Camera::Main() {
    // With several tagged cameras, the first in the renderer's list wins.
    for (Camera* camera : GetRenderer().Cameras()) {
        if (camera->GetNode().Tag() == MainTag && !camera->IsDestroying())
            return camera;
    }
    return nullptr;
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return _aspect.value_or(size.x / size.y);
}

Vec2 Camera::PixelSize() const {
    return _targetTexture ? Vec2(_targetTexture->Size()) : ScreenSize();
}

Vec2 Camera::ViewSizeAt(float distance) const {
    const float half = _orthographic ? _orthographicSize : distance * std::tan(_fieldOfView * RadiansPerDegree / 2);
    const float aspect = Aspect();
    // For a narrowest aspect of 0.75 and an actual 0.5, both sides grow by 1.5: the width is then
    // that of a 0.75 view. The default of 0 changes nothing.
    return Vec2(aspect, 1) * (2 * half * std::max(_narrowestAspect / aspect, 1.0f));
}

Mat4 Camera::WorldToView() const {
    // The node's scale is left out, so it cannot stretch the view.
    const Quat back = Inverse(GetNode().Rotation());
    return ComposeMatrix(back * -GetNode().Position(), back, Vec3(1));
}

Mat4 Camera::Projection() const {
    const Vec2 half = ViewSizeAt(_nearClip) * 0.5f;
    // Left-handed, as the camera looks along +Z, with depth from -1 to 1 as OpenGL expects.
    return _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip)
                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 view = TransformPoint(WorldToView(), world);
    const Vec2 size = ViewSizeAt(view.z);
    // A perspective view has no size at distance 0, so the middle is returned. Behind such a
    // camera the size is negative and mirrors the point; a negative z tells the caller.
    return {size.y == 0 ? Vec2(0.5f) : Vec2(view) / size + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec3 view((Vec2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
    return GetNode().Position() + GetNode().TransformDirection(view);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // Orthographic rays are parallel; perspective ones pass through the view's plane at distance
    // 1.
    const Vec3 direction = _orthographic ? Forward : Normalized(Vec3((viewport - 0.5f) * ViewSizeAt(1), 1));
    return {ViewportToWorldPoint({viewport, _nearClip}), GetNode().TransformDirection(direction)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(screen / PixelSize());
}

void Camera::OnCreate() {
    constexpr float LongestSide = 4096;
    // Each side is held within 1 to 4096, then loses its fraction.
    if (_targetSize)
        _targetTexture = Texture::MakeTarget(Size2(glm::clamp(*_targetSize, 1.0f, LongestSide)));
}

void Camera::OnEnable() {
    GetRenderer()._cameras.push_back(this);
}

void Camera::OnDisable() {
    // Must undo `OnEnable`, as the list holds bare pointers.
    RemoveFirst(GetRenderer()._cameras, this);
}

} // namespace engine

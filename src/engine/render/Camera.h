#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <memory>

namespace engine {

class Texture;

/// What a camera wipes before it draws; `SolidColor` wipes depth too.
enum class ClearFlags { SolidColor, Depth, Nothing };
ENGINE_ENUM(ClearFlags, SolidColor, Depth, Nothing)

/// Looks along its node's +Z, whatever the node's scale, and draws over the whole picture or into a texture.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    /// The enabled camera whose node is tagged "MainCamera"; null when there is none.
    static Camera* Main();

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the view's height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }
    /// Width over height: that of what it draws to, unless one is set.
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) { _aspect = aspect; }

    /// Cameras draw in rising order of depth; those with a target texture come first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    ClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(ClearFlags flags) { _clearFlags = flags; }
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    /// Edges are smoothed when any camera that draws a mesh to the same picture allows it.
    bool AllowsMultisampling() const { return _allowMultisampling; }
    void SetAllowMultisampling(bool allow) { _allowMultisampling = allow; }
    /// From `Texture::MakeTarget`; null for the screen. Content asks for one with "targetSize".
    const std::shared_ptr<Texture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { _targetTexture = std::move(target); }

    /// The virtual screen's size, or the target texture's.
    Vec2 PixelSize() const;
    /// The view's width and height in world units, `distance` in front of the camera.
    Vec2 ViewSizeAt(float distance) const;
    Mat4 WorldToView() const;
    Mat4 Projection() const;

    /// The viewport runs from (0, 0) at the bottom left to (1, 1), and the screen to `PixelSize`. In both, z is the
    /// distance in front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// The ray starts on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    std::optional<float> _aspect;
    /// A picture narrower than this shows more above and below, so that it loses nothing at the sides.
    float _narrowestAspect = 0;
    float _depth = 0;
    LayerMask _cullingMask;
    ClearFlags _clearFlags = ClearFlags::SolidColor;
    Color _backgroundColor = Black;
    bool _allowMultisampling = true;
    std::optional<Vec2> _targetSize;
    std::shared_ptr<Texture> _targetTexture;

    ENGINE_FIELDS(Camera, Component, _orthographic, _orthographicSize, _fieldOfView, _nearClip, _farClip,
                  _narrowestAspect, _depth, _cullingMask, _clearFlags, _backgroundColor, _allowMultisampling,
                  _targetSize)
};

} // namespace engine

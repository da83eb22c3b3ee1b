#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace peelbox {

/// Makes the camera on its node copy another, when it is enabled and, if `continuous`, late in every frame.
class ChildCameraSync : public engine::Component {
public:
    void SyncNow();
    /// Gives a camera that draws into a texture a new one, when that has not the other camera's shape.
    void EnsureTargetTextureAspect();

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    void CopyPose();
    void CopySettings(engine::Camera& self) const;

    /// Unless set, the nearest camera from this node upward: its own, from which nothing is copied.
    engine::Handle<engine::Camera> _parentCamera;
    bool _continuous = false;

    bool _syncTransform = false;
    /// Along and about the copying camera's own axes.
    engine::Vec3 _positionOffset{0};
    engine::Vec3 _eulerOffset{0};

    bool _syncProjection = false;
    bool _syncFovOrOrthoSize = false;
    bool _syncClippingPlanes = false;
    bool _syncAspect = false;
    bool _syncMSAA = false;
    bool _syncDepth = false;
    bool _syncCullingMask = false;
    bool _syncClearFlags = false;
    bool _syncBackgroundColor = false;

    bool _autoResizeTargetTexture = false;
    /// Without it, the texture is `referenceHeight` pixels high.
    bool _useParentPixelHeight = false;
    int _referenceHeight = 0;
    bool _snapToEven = false;

    ENGINE_FIELDS(ChildCameraSync, Component, _parentCamera, _continuous, _syncTransform, _positionOffset, _eulerOffset,
                  _syncProjection, _syncFovOrOrthoSize, _syncClippingPlanes, _syncAspect, _syncMSAA, _syncDepth,
                  _syncCullingMask, _syncClearFlags, _syncBackgroundColor, _autoResizeTargetTexture,
                  _useParentPixelHeight, _referenceHeight, _snapToEven)
};

} // namespace peelbox

/*
 * Copies pose, projection and drawing settings from one camera to the camera on this node, each
 * group under its own switch. SyncNow does the work in a fixed order: pose, settings, then the
 * size of the target texture. It runs on enabling and, if continuous, on each late update.
 */
#include "game/level/camera/ChildCameraSync.h"

#include "engine/assets/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ChildCameraSync);

void ChildCameraSync::OnEnable() {
    if (!_parentCamera) {
        auto* nearest = GetNode().FindInParents<Camera>();
        // The camera found is kept in the field, so enabling again does not search while it is
        // there. The main camera serves only when there is none from this node upward.
        _parentCamera = nearest ? nearest : Camera::Main();
    }
    SyncNow();
}

void ChildCameraSync::OnLateUpdate() {
    if (_continuous)
        SyncNow();
}

void ChildCameraSync::SyncNow() {
    auto* self = GetNode().Get<Camera>();
    // Copying a camera onto itself would add the offsets again on each pass and make it drift.
    if (!self || !_parentCamera || self == _parentCamera)
        return;
    if (_syncTransform)
        CopyPose();
    CopySettings(*self);
    if (_autoResizeTargetTexture)
        EnsureTargetTextureAspect();
}

void ChildCameraSync::CopyPose() {
    Node& node = GetNode();
    const Node& parent = _parentCamera->GetNode();
    // The offset lies along the copy's own axes, which the Euler offset has turned away from the parent's.
    node.SetRotation(parent.Rotation() * FromEuler(_eulerOffset));
    // Must follow the rotation, because the matrix read here has to contain the new one.
    node.SetPosition(parent.Position() + TransformVector(node.LocalToWorld(), _positionOffset));
}

void ChildCameraSync::CopySettings(Camera& self) const {
    const Camera& parent = *_parentCamera;
    // Comes before the size and field of view, since those lines test this camera's own projection
    // to choose which of them to copy.
    if (_syncProjection)
        self.SetOrthographic(parent.IsOrthographic());
    if (_syncFovOrOrthoSize && self.IsOrthographic())
        self.SetOrthographicSize(parent.OrthographicSize());
    if (_syncFovOrOrthoSize && !self.IsOrthographic())
        self.SetFieldOfView(parent.FieldOfView());
    if (_syncClippingPlanes) {
        self.SetNearClip(parent.NearClip());
        self.SetFarClip(parent.FarClip());
    }
    if (_syncAspect)
        self.SetAspect(parent.Aspect());
    if (_syncMSAA)
        self.SetAllowMultisampling(parent.AllowsMultisampling());
    if (_syncDepth)
        self.SetDepth(parent.Depth());
    if (_syncCullingMask)
        self.SetCullingMask(parent.CullingMask());
    if (_syncClearFlags)
        self.SetClearFlags(parent.GetClearFlags());
    if (_syncBackgroundColor)
        self.SetBackgroundColor(parent.BackgroundColor());
}

void ChildCameraSync::EnsureTargetTextureAspect() {
    auto* self = GetNode().Get<Camera>();
    if (!self || !self->TargetTexture())
        return;
    const float aspect = _parentCamera ? _parentCamera->Aspect() : 1;
    const bool followsParent = _useParentPixelHeight && _parentCamera;
    // At least one pixel, so a reference height of 0 still gives a valid size.
    const int height = std::max(followsParent ? RoundToInt(_parentCamera->PixelSize().y) : _referenceHeight, 1);
    Size2 size(std::max(RoundToInt(aspect * static_cast<float>(height)), 1), height);
    // Adds 1 to each odd side: an aspect of 0.5625 at height 1001 gives 563x1001, which becomes
    // 564x1002.
    if (_snapToEven)
        size += size % 2;
    // Compared after rounding, so continuous syncing makes a new texture only when the size really
    // changes.
    if (self->TargetTexture()->Size() != size)
        self->SetTargetTexture(Texture::MakeTarget(size));
}

} // namespace peelbox

/*
 * Converts between a node's local pose, which is what is stored, and its pose in the world. The
 * world matrix is cached: setters mark it stale from the node down, and the next read rebuilds it,
 * ancestors first. The world setters work out a local value and pass it to the local setters.
 */
#include "engine/scene/Node.h"

namespace engine {
namespace {

Vec3 Reciprocal(const Vec3& scale) {
    // A factor of zero gives 0 instead of infinity, so a flattened axis stays finite.
    const auto invert = [](float factor) { return std::abs(factor) > 1e-12f ? 1 / factor : 0; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

} // namespace

void Node::SetLocalPosition(const Vec3& position) {
    if (std::exchange(_localPosition, position) != position)
        InvalidatePose();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (rotation == _localRotation)
        return;
    // A rotation that is multiplied up frame after frame would otherwise drift into a scale.
    _localRotation = glm::normalize(rotation);
    InvalidatePose();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_localScale, scale) != scale)
        InvalidatePose();
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Node::WorldScale() const {
    const Quat unturn = Inverse(Rotation());
    Vec3 scale;
    // With the rotation undone, each axis of the matrix keeps its scale on the diagonal, sign
    // included.
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = (unturn * Vec3(LocalToWorld()[axis]))[axis];
    return scale;
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Node::SetWorldScale(const Vec3& scale) {
    // With a local scale of 1, `WorldScale` yields what the ancestors contribute. To reach 6 under
    // a parent scaled by 2, the local scale becomes 6 * 1/2 = 3.
    SetLocalScale(1);
    SetLocalScale(scale * Reciprocal(WorldScale()));
}

const Mat4& Node::LocalToWorld() const {
    if (_poseStale) {
        const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _poseStale = false;
        ++_poseVersion;
    }
    return _localToWorld;
}

Mat4 Node::WorldToLocal() const {
    // The inverse undoes the steps in reverse order: position, then rotation, then scale.
    const Mat4 unscale = ComposeMatrix(Vec3(0), Quat(), Reciprocal(_localScale));
    const Quat unturn = Inverse(_localRotation);
    const Mat4 local = unscale * ComposeMatrix(unturn * -_localPosition, unturn, Vec3(1));
    return _parent ? local * _parent->WorldToLocal() : local;
}

std::uint32_t Node::PoseVersion() const {
    // The counter only moves on a rebuild, so a pending one must happen first; several changes
    // between two reads count as one.
    LocalToWorld();
    return _poseVersion;
}

void Node::InvalidatePose() {
    // Below a stale node everything is stale already.
    if (std::exchange(_poseStale, true))
        return;
    for (Node* child : _children)
        child->InvalidatePose();
}

} // namespace engine

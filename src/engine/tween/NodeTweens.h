#pragma once

#include "engine/tween/Tween.h"

// Tweens of a node's pose. The node is their target, and each starts from the pose that it finds at its first step.
namespace engine {

class Node;

enum class Axis { X, Y, Z };

Tween TweenPosition(const Object* owner, Node& node, const Vec3& to, float seconds);
Tween TweenLocalPosition(const Object* owner, Node& node, const Vec3& to, float seconds);
/// These leave the other two axes alone.
Tween TweenPosition(const Object* owner, Node& node, Axis axis, float to, float seconds);
Tween TweenLocalPosition(const Object* owner, Node& node, Axis axis, float to, float seconds);

/// These take the shortest way.
Tween TweenRotation(const Object* owner, Node& node, const Quat& to, float seconds);
Tween TweenLocalRotation(const Object* owner, Node& node, const Quat& to, float seconds);
/// Turns by Euler angles about the node's own axes, all the way: 360 is a full turn.
Tween TweenRotationBy(const Object* owner, Node& node, const Vec3& degrees, float seconds);

Tween TweenScale(const Object* owner, Node& node, const Vec3& to, float seconds);
Tween TweenScale(const Object* owner, Node& node, float to, float seconds);
Tween TweenScale(const Object* owner, Node& node, Axis axis, float to, float seconds);

/// A swing out by `amount` that dies away where it began.
struct Punch {
    Vec3 amount;
    /// Swings a second; there is always at least one.
    int vibrato = 10;
    /// 0 to 1: how far it swings to the other side.
    float elasticity = 1;
};

Tween PunchPosition(const Object* owner, Node& node, const Punch& punch, float seconds);
Tween PunchScale(const Object* owner, Node& node, const Punch& punch, float seconds);
/// `amount` is in degrees.
Tween PunchRotation(const Object* owner, Node& node, const Punch& punch, float seconds);

/// Jolts in random directions that end where they began.
struct Shake {
    Vec3 strength{1};
    /// Jolts a second.
    int vibrato = 10;
    /// How many degrees a jolt may stray from being the opposite of the last.
    float randomness = 90;
    bool fadeOut = true;
};

Tween ShakePosition(const Object* owner, Node& node, const Shake& shake, float seconds);
/// `strength` is in degrees.
Tween ShakeRotation(const Object* owner, Node& node, const Shake& shake, float seconds);

} // namespace engine

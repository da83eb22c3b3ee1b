/*
 * Builds tweens of a node's position, rotation and scale on top of `MakeTween`. Moves to a fixed
 * vector go through `TweenProperty`, while rotations, punches and shakes go through `TweenFrom`,
 * which hands a pose function the value found at the first step. Punches and shakes are first
 * turned into an `Offsets` function of the progress, which is then added to that starting value.
 * The node is captured by reference, and is also the tween's target, so that the tween stops with
 * it.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

using VectorSetter = void (Node::*)(const Vec3&);
/// How far from where it began a property is at each point of the progress.
using Offsets = std::function<Vec3(float)>;

// Reads the whole vector anew at each step and replaces one component, so tweens of different axes
// can run on one node at the same time.
template <class Getter>
Tween TweenAxis(const Object* owner, Node& node, Getter get, VectorSetter set, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto getAxis = [get, index](const Node& target) { return (target.*get)()[index]; };
    const auto setAxis = [get, set, index](Node& target, float value) {
        Vec3 vector = (target.*get)();
        vector[index] = value;
        (target.*set)(vector);
    };
    return TweenProperty(owner, node, getAxis, setAxis, to, seconds);
}

/// Calls `pose(from, t)`, where `from` is what `get` gave at the first step.
template <class Getter, class Poser>
Tween TweenFrom(const Object* owner, Node& node, Getter get, float seconds, Poser pose) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, Node&>>;
    // The starting value is kept inside the function, hence `mutable`. It is read once, so later
    // loops start from the same pose, not from where the last one ended.
    return MakeTween(owner, &node, seconds, [&node, get, pose, from = std::optional<Value>()](float t) mutable {
        if (!from)
            from = (node.*get)();
        pose(*from, t);
    });
}

// Sets the start plus the offset, and so overwrites what else has moved the node since: two of
// these on one node do not add up.
Tween OffsetPosition(const Object* owner, Node& node, const Offsets& offsets, float seconds) {
    return TweenFrom(owner, node, &Node::LocalPosition, seconds,
                     [&node, offsets](const Vec3& from, float t) { node.SetLocalPosition(from + offsets(t)); });
}

// The offset stands to the right of `from`, which makes it a turn about the node's own axes.
Tween OffsetRotation(const Object* owner, Node& node, const Offsets& offsets, float seconds) {
    return TweenFrom(owner, node, &Node::LocalRotation, seconds, [&node, offsets](const Quat& from, float t) {
        node.SetLocalRotation(from * FromEuler(offsets(t)));
    });
}

// Ten a second for half a second make 5. The lower bound also keeps callers from dividing by zero.
int Beats(int vibrato, float seconds) {
    return Clamp(RoundToInt(static_cast<float>(vibrato) * seconds), 1, 1000);
}

Offsets PunchOffsets(const Punch& punch, float seconds) {
    // Each swing is half a sine wave, and the fade drops in steps between swings, where the sine
    // is 0, so nothing jumps. With 5 swings, `t` = 0.3 is the middle of the second: -1 * (1 - 1 /
    // 5) = -0.8, or -0.4 with an elasticity of 0.5. At `t` = 1 the fade is 0.
    return [punch, swings = static_cast<float>(Beats(punch.vibrato, seconds))](float t) {
        const float wave = std::sin(t * swings * Pi) * (1 - std::floor(t * swings) / swings);
        return punch.amount * (wave < 0 ? wave * Clamp01(punch.elasticity) : wave);
    };
}

Offsets ShakeOffsets(const Shake& shake, float seconds) {
    // The first and last points stay zero, so it takes two jolts to have a point in between that
    // moves.
    const int jolts = std::max(Beats(shake.vibrato, seconds), 2);
    std::vector<Vec3> points(jolts + 1, Vec3(0));
    // The dice are thrown here, when the tween is made, so each loop repeats the same shake.
    Vec3 direction = Dice().OnUnitSphere();
    for (int i = 1; i < jolts; ++i) {
        // With 10 jolts, the first point has full strength and the last moving one 1 - 8 / 10 =
        // 0.2 of it.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
        points[i] = direction * shake.strength * fade;
        const Vec3 axis = Dice().OnUnitSphere();
        direction = AngleAxis(Dice().Range(0.0f, shake.randomness), axis) * -direction;
    }
    return [points, jolts](float t) {
        // An ease set later may leave 0 to 1, which would index outside the points.
        const float place = Clamp01(t) * static_cast<float>(jolts);
        // At the very end `place` equals `jolts`; staying on the last jolt keeps `jolt + 1` valid
        // and gives a remainder of 1, which is the zero end point.
        const int jolt = std::min(FloorToInt(place), jolts - 1);
        return Lerp(points[jolt], points[jolt + 1], place - static_cast<float>(jolt));
    };
}

} // namespace

Tween TweenPosition(const Object* owner, Node& node, const Vec3& to, float seconds) {
    return TweenProperty(owner, node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween TweenLocalPosition(const Object* owner, Node& node, const Vec3& to, float seconds) {
    return TweenProperty(owner, node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenPosition(const Object* owner, Node& node, Axis axis, float to, float seconds) {
    return TweenAxis(owner, node, &Node::Position, &Node::SetPosition, axis, to, seconds);
}

Tween TweenLocalPosition(const Object* owner, Node& node, Axis axis, float to, float seconds) {
    return TweenAxis(owner, node, &Node::LocalPosition, &Node::SetLocalPosition, axis, to, seconds);
}

Tween TweenRotation(const Object* owner, Node& node, const Quat& to, float seconds) {
    // Unclamped, so that back and elastic eases can turn past `to`.
    return TweenFrom(owner, node, &Node::Rotation, seconds,
                     [&node, to](const Quat& from, float t) { node.SetRotation(SlerpUnclamped(from, to, t)); });
}

Tween TweenLocalRotation(const Object* owner, Node& node, const Quat& to, float seconds) {
    return TweenFrom(owner, node, &Node::LocalRotation, seconds,
                     [&node, to](const Quat& from, float t) { node.SetLocalRotation(SlerpUnclamped(from, to, t)); });
}

Tween TweenRotationBy(const Object* owner, Node& node, const Vec3& degrees, float seconds) {
    // Scales the angles before they become a quaternion. A slerp to the final rotation would not
    // move at all for 360 degrees.
    return OffsetRotation(owner, node, [degrees](float t) { return degrees * t; }, seconds);
}

Tween TweenScale(const Object* owner, Node& node, const Vec3& to, float seconds) {
    // `TweenProperty` deduces the setter's type, so the cast has to choose the overload.
    // `TweenAxis` names the type in its parameter and needs no cast.
    return TweenProperty(owner, node, &Node::LocalScale, static_cast<VectorSetter>(&Node::SetLocalScale), to, seconds);
}

Tween TweenScale(const Object* owner, Node& node, float to, float seconds) {
    return TweenScale(owner, node, Vec3(to), seconds);
}

Tween TweenScale(const Object* owner, Node& node, Axis axis, float to, float seconds) {
    return TweenAxis(owner, node, &Node::LocalScale, &Node::SetLocalScale, axis, to, seconds);
}

Tween PunchPosition(const Object* owner, Node& node, const Punch& punch, float seconds) {
    // The offsets bring their own timing and fade; the default `OutQuad` would crowd the swings
    // into the beginning.
    return OffsetPosition(owner, node, PunchOffsets(punch, seconds), seconds).SetEase(Ease::Linear);
}

Tween PunchScale(const Object* owner, Node& node, const Punch& punch, float seconds) {
    // The offset is added, not multiplied: a scale of 2 punched by 0.5 peaks near 2.5.
    const auto pose = [&node, offsets = PunchOffsets(punch, seconds)](const Vec3& from, float t) {
        node.SetLocalScale(from + offsets(t));
    };
    return TweenFrom(owner, node, &Node::LocalScale, seconds, pose).SetEase(Ease::Linear);
}

Tween PunchRotation(const Object* owner, Node& node, const Punch& punch, float seconds) {
    return OffsetRotation(owner, node, PunchOffsets(punch, seconds), seconds).SetEase(Ease::Linear);
}

Tween ShakePosition(const Object* owner, Node& node, const Shake& shake, float seconds) {
    return OffsetPosition(owner, node, ShakeOffsets(shake, seconds), seconds).SetEase(Ease::Linear);
}

Tween ShakeRotation(const Object* owner, Node& node, const Shake& shake, float seconds) {
    return OffsetRotation(owner, node, ShakeOffsets(shake, seconds), seconds).SetEase(Ease::Linear);
}

} // namespace engine

#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenState;

enum class LoopType {
    Restart,
    /// Every second loop runs backward.
    Yoyo,
};
ENGINE_ENUM(LoopType, Restart, Yoyo)

constexpr int LoopForever = -1;

/// Refers to a running tween; harmless when it is empty or the tween has ended. A tween takes its first step at the
/// next tween phase, so set it up right after making it. It ends with its owner and with its target, but not when they
/// are deactivated. Callbacks may capture the owner; a killed tween runs none.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    /// The default is `OutQuad`.
    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    /// `count` is the number of runs in all, or `LoopForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    /// What `KillTweens` knows this tween by.
    Tween SetTarget(const Object* target) const;

    /// After the delay, before the first step.
    Tween OnStart(Action callback) const;
    /// After every step.
    Tween OnUpdate(Action callback) const;
    /// After the last step, when the tween is no longer active.
    Tween OnComplete(Action callback) const;

    /// Made, and neither finished nor killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// With delay and loops.
    float Duration() const;

    void Pause() const;
    void Play() const;
    void Kill() const;
    /// Jumps to the end now, callbacks included. An endless tween is killed instead.
    void Complete() const;
    /// For a routine to await: over when the tween has finished or been killed.
    Wait Ended() const;

protected:
    friend class Sequence;

    Handle<TweenState> _state;
};

/// Tweens and callbacks on one timeline. A tween that is added belongs to the sequence from then on, and runs on its
/// clock; set it up before adding it. Make the additions first: the calls inherited from `Tween` end a chain.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object* owner);

    /// After everything added so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float atSeconds, Action callback) const;
};

/// The tween that all others are made from: it calls `apply` with the eased progress, from 0 to 1, once a frame.
Tween MakeTween(const Object* owner, const Object* target, float seconds, std::function<void(float)> apply);

/// Runs `callback` after `seconds`. Unlike a routine's wait, it goes on while the owner is inactive.
Tween TweenDelay(const Object* owner, float seconds, Action callback);

/// Hands `set` a number, vector or colour on its way between two values.
template <class Value, class Setter>
Tween TweenValue(const Object* owner, Value from, std::type_identity_t<Value> to, float seconds, Setter set) {
    return MakeTween(owner, nullptr, seconds,
                     [from, to, set](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

/// Takes a property of `target` from whatever it is at the first step to `to`. `get` and `set` are member functions, or
/// callables that take the target first.
template <class Target, class Getter, class Setter, class Value>
Tween TweenProperty(const Object* owner, Target& target, Getter get, Setter set, Value to, float seconds) {
    return MakeTween(owner, &target, seconds, [&target, get, set, to, from = std::optional<Value>()](float t) mutable {
        if (!from)
            from = std::invoke(get, target);
        std::invoke(set, target, t == 1 ? to : LerpUnclamped(*from, to, t));
    });
}

/// Kills the tweens of `target`, and the sequences that animate nothing else. Other sequences go on without it.
void KillTweens(const Object* target);
void KillAllTweens();
bool IsTweening(const Object* target);

} // namespace engine

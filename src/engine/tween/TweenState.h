#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

/// One tween or sequence, private to this folder. Handles to it turn empty when it ends.
class TweenState : public Object {
public:
    /// A tween in a sequence.
    struct Member {
        float start = 0;
        std::unique_ptr<TweenState> state;
    };

    bool IsActive() const { return Key().Exists(); }
    /// False once the owner or the target is gone, or on its way out.
    bool CanRun() const;
    /// Infinite for an endless tween.
    float TotalSeconds() const;
    /// The target; for a sequence without one, the target that all its members share.
    ObjectKey SoleTarget() const;
    bool Animates(ObjectKey object) const;

    /// Moves to `time` after the tween was made, running the callbacks on the way when that is forward.
    void Seek(float time);
    void Kill();
    void KillFor(ObjectKey object);

    Handle<const Object> owner;
    Handle<const Object> target;
    std::function<void(float)> apply;
    Action onStart;
    Action onUpdate;
    Action onComplete;

    /// In order of their starts.
    std::vector<Member> members;
    float lastAppendedAt = 0;
    bool isMember = false;

    /// Of one loop.
    float seconds = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    bool unscaled = false;
    bool paused = false;
    /// Negative before the first step.
    float elapsed = -1;

private:
    void SeekLoops(float time, bool forward);
    void Pose(float time, bool forward);
    void Run(const Action& callback) const;

    int _loop = 0;
    bool _started = false;
};

/// Owns a world's tweens and steps them in the order they were made.
class TweenSystem : public Object {
public:
    TweenSystem();

    TweenState& Add(const Object* owner);
    /// Hands a tween over to a sequence; null when it already is in one.
    std::unique_ptr<TweenState> Release(const TweenState& state);

    /// May hold nulls until the next step.
    const std::vector<std::unique_ptr<TweenState>>& All() const { return _tweens; }

private:
    void Step();

    std::vector<std::unique_ptr<TweenState>> _tweens;
};

} // namespace engine

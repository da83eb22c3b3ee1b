/*
 * Moves tweens and sequences through time. `TweenSystem::Step` runs once a frame and calls `Seek`
 * on each tween that can run; `Seek` takes care of delay and callbacks, `SeekLoops` finds the loop
 * and the time within it, and `Pose` applies the eased progress and seeks the members, which
 * repeat the same path on their own time. A callback may kill any tween on the way, so `CanRun` is
 * asked again after callbacks. Ended tweens stay in the list until the close of a step.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

/// Sums of frame times fall a hair short of round numbers, which must not cost a tween an extra frame.
constexpr float EndSlack = 1e-5f;
// Any negative time would do: it gives a progress of 0 and puts members back before their starts.
constexpr float BeforeStart = -1;

bool IsLost(const Handle<const Object>& object) {
    // An empty handle with a key once had an object that is now gone; one without a key was never
    // set, which is no loss.
    return object ? object->IsDestroying() : object.Key() != ObjectKey{};
}

} // namespace

bool TweenState::CanRun() const {
    return IsActive() && !IsLost(owner) && !IsLost(target);
}

float TweenState::TotalSeconds() const {
    // A delay of 1 with 3 loops of 2 s gives 7. An endless tween of no length counts as a single
    // loop, since it could never advance.
    return loops < 0 && seconds > 0 ? std::numeric_limits<float>::infinity()
                                    : delay + seconds * static_cast<float>(std::max(loops, 1));
}

ObjectKey TweenState::SoleTarget() const {
    ObjectKey sole = target.Key();
    if (sole != ObjectKey{})
        return sole;
    for (const Member& member : members) {
        const ObjectKey other = member.state->SoleTarget();
        if (sole == ObjectKey{})
            sole = other;
        else if (other != ObjectKey{} && other != sole)
            return {};
    }
    return sole;
}

bool TweenState::Animates(ObjectKey object) const {
    const auto animates = [object](const Member& member) { return member.state->Animates(object); };
    // Killed members stay in the list, so each must be active to count. A member that merely
    // finished still does.
    return IsActive() && (target.Key() == object || std::ranges::any_of(members, animates));
}

void TweenState::Seek(float time) {
    const float total = TotalSeconds();
    if (time + EndSlack >= total)
        time = total;
    // Stored before the early return, so that time spent in the delay adds up.
    const float previous = std::exchange(elapsed, time);
    const bool forward = time > previous;
    if (time == previous || !CanRun() || (time < delay && previous < delay))
        return;

    // Stays set when a sequence rewinds, so `onStart` runs once however often the sequence loops.
    if (!std::exchange(_started, true))
        Run(onStart);
    SeekLoops(time - delay, forward);
    if (!forward)
        return;
    Run(onUpdate);
    if (time < total || !CanRun())
        return;
    // A member stays, since its sequence may loop.
    if (!isMember)
        Kill();
    // `Run` would refuse here, because the tween has just been killed.
    if (onComplete)
        CatchAndLog("a tween's callback", onComplete);
}

void TweenState::SeekLoops(float time, bool forward) {
    const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops, 1) - 1;
    // With 3 loops of 2 s, time 5 is in loop 2. The end, 6, would be loop 3 and is clamped to 2.
    const int loop = seconds > 0 ? Clamp(FloorToInt(time / seconds), 0, lastLoop) : 0;
    const auto isReversed = [this] { return loopType == LoopType::Yoyo && _loop % 2 == 1; };

    // A sequence must see each loop's end, or it would miss the callbacks there.
    for (; _loop < loop && !members.empty() && IsActive(); ++_loop) {
        // Going from 0.5 to 2.5 in a sequence of 1 s finishes loops 0 and 1 before posing at 0.5
        // of loop 2. A restart then rewinds the members, backward and so without callbacks; a yoyo
        // already stands where its next loop begins.
        Pose(isReversed() ? BeforeStart : seconds, !isReversed());
        if (loopType == LoopType::Restart)
            Pose(BeforeStart, false);
    }
    _loop = loop;
    // At the very end the full length is used as it is, so rounding cannot leave the pose short of
    // its goal.
    const float inLoop = elapsed == TotalSeconds() ? seconds : time - seconds * static_cast<float>(loop);
    Pose(isReversed() ? seconds - inLoop : inLoop, forward != isReversed());
}

void TweenState::Pose(float time, bool forward) {
    if (apply && CanRun())
        apply(Evaluate(ease, seconds > 0 ? time / seconds : time < 0 ? 0 : 1, overshoot));
    for (std::size_t i = 0; i < members.size() && CanRun(); ++i) {
        // Backward goes from last to first: if two members move one property, the earlier must
        // write last to restore the original value.
        const Member& member = members[forward ? i : members.size() - 1 - i];
        member.state->Seek(time - member.start);
    }
}

void TweenState::Run(const Action& callback) const {
    if (callback && CanRun())
        CatchAndLog("a tween's callback", callback);
}

void TweenState::Kill() {
    // Empties the handles at once, while the memory stays until `Step` clears the list, so a tween
    // may kill itself from its own callback.
    Expire();
    for (const Member& member : members)
        member.state->Kill();
}

void TweenState::KillFor(ObjectKey object) {
    if (SoleTarget() == object)
        Kill();
    for (const Member& member : members)
        member.state->KillFor(object);
}

TweenSystem::TweenSystem() {
    World::Current().At(FramePhase::Tweens).Connect(this, &TweenSystem::Step);
}

TweenState& TweenSystem::Add(const Object* owner) {
    TweenState& state = *_tweens.emplace_back(std::make_unique<TweenState>());
    state.owner = owner;
    return state;
}

std::unique_ptr<TweenState> TweenSystem::Release(const TweenState& state) {
    // Leaves a null behind rather than erasing, so that a `Step` under way keeps its indices.
    const auto place = std::find_if(_tweens.rbegin(), _tweens.rend(), [&](const auto& t) { return t.get() == &state; });
    return place == _tweens.rend() ? nullptr : std::move(*place);
}

void TweenSystem::Step() {
    const FrameTime time = Time();
    // The count is fixed up front: tweens that callbacks add wait for the next step. Indices
    // outlast the reallocation that adding may cause.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState* state = _tweens[i].get();
        if (!state)
            continue;
        try {
            if (!state->CanRun())
                state->Kill();
            else if (!state->paused)
                state->Seek(std::max(state->elapsed, 0.0f) + (state->unscaled ? time.unscaledDelta : time.delta));
        } catch (...) {
            LogCurrentException("a tween");
            state->Kill();
        }
    }
    std::erase_if(_tweens, [](const auto& state) { return !state || !state->IsActive(); });
}

} // namespace engine

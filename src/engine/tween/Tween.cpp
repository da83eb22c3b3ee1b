/*
 * Implements the handles through which callers set up, control and combine tweens. The data lives
 * in a `TweenState` that `MakeTween` or the `Sequence` constructor gets from the world's
 * `TweenSystem`; a `Tween` merely refers to it, and its setters do nothing once it has ended.
 * `Sequence::Insert` moves a tween's state out of the system and into the sequence, which drives
 * it from then on. The free functions at the end search the system's list by target.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// `Value` is deduced from the field alone, so that the argument may be anything that converts to
// it.
template <class Value>
void SetIfActive(TweenState* state, Value TweenState::* field, std::type_identity_t<Value> value) {
    if (state)
        state->*field = std::move(value);
}

/// Empty when no tween was ever made, so that clean-up code creates no service.
std::span<const std::unique_ptr<TweenState>> AllTweens() {
    const TweenSystem* system = World::Current().FindService<TweenSystem>();
    return system ? std::span(system->All()) : std::span<const std::unique_ptr<TweenState>>();
}

} // namespace

Tween::Tween(TweenState& state) : _state(&state) {}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    SetIfActive(_state, &TweenState::ease, ease);
    SetIfActive(_state, &TweenState::overshoot, overshoot);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // The delay passes once, before the first loop, and is not repeated between loops.
    SetIfActive(_state, &TweenState::delay, std::max(0.0f, seconds));
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Zero counts as one run, and any negative number as endless.
    SetIfActive(_state, &TweenState::loops, count);
    SetIfActive(_state, &TweenState::loopType, type);
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    SetIfActive(_state, &TweenState::unscaled, unscaled);
    return *this;
}

Tween Tween::SetTarget(const Object* target) const {
    // The target also bounds the tween's life: once it is destroyed, the tween can no longer run.
    SetIfActive(_state, &TweenState::target, target);
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    SetIfActive(_state, &TweenState::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    SetIfActive(_state, &TweenState::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    SetIfActive(_state, &TweenState::onComplete, std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    // Turns false as soon as the owner or target is being destroyed, even before the next step
    // removes the tween.
    return _state && _state->CanRun();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->paused;
}

float Tween::Duration() const {
    return _state ? _state->TotalSeconds() : 0;
}

void Tween::Pause() const {
    SetIfActive(_state, &TweenState::paused, true);
}

void Tween::Play() const {
    SetIfActive(_state, &TweenState::paused, false);
}

void Tween::Kill() const {
    if (_state)
        _state->Kill();
}

void Tween::Complete() const {
    // There is no end to seek to here. An ended tween has a duration of 0 and falls through to the
    // handle check.
    if (std::isinf(Duration()))
        Kill();
    else if (_state)
        _state->Seek(Duration());
}

Wait Tween::Ended() const {
    // Captures a copy of the handle, since the `Tween` it is called on is often a temporary.
    return Until([tween = *this] { return !tween.IsActive(); });
}

// Starts with no length and no `apply`; members extend it. They are given plain time, so an ease
// set on a sequence has no effect.
Sequence::Sequence(const Object* owner) : Tween(Service<TweenSystem>().Add(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // Appending 2 s and then 1 s starts the second at 2. Joining 4 s also starts at 2 and makes
    // the sequence 6 s long, so the next append starts at 6.
    if (_state)
        _state->lastAppendedAt = _state->seconds;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(_state ? _state->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    // Without a sequence to hold it, the tween would go on to run by itself, so it is killed.
    if (!_state || !tween._state) {
        tween.Kill();
        return *this;
    }
    // `elapsed` turns non-negative at the first step, even while a delay is still running.
    if (std::isinf(tween.Duration()) || tween._state->isMember || _state->elapsed >= 0)
        throw std::logic_error("a sequence takes only finite tweens of its own, and only before it starts");

    tween._state->isMember = true;
    // The duration is read just once, here; a later change to the member's delay or loops would
    // not lengthen the sequence.
    _state->seconds = std::max(_state->seconds, atSeconds + tween.Duration());
    // An upper bound puts equal starts in the order they were added, which is the order they run
    // in.
    const auto place = std::ranges::upper_bound(_state->members, atSeconds, {}, &TweenState::Member::start);
    _state->members.insert(place, {atSeconds, Service<TweenSystem>().Release(*tween._state)});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(MakeTween(nullptr, nullptr, seconds, nullptr));
}

Sequence Sequence::AppendCallback(Action callback) const {
    // A tween of no length completes as soon as its start is reached, which runs the callback.
    return Append(TweenDelay(nullptr, 0, std::move(callback)));
}

Sequence Sequence::InsertCallback(float atSeconds, Action callback) const {
    return Insert(atSeconds, TweenDelay(nullptr, 0, std::move(callback)));
}

Tween MakeTween(const Object* owner, const Object* target, float seconds, std::function<void(float)> apply) {
    TweenState& state = Service<TweenSystem>().Add(owner);
    state.target = target;
    state.seconds = std::max(0.0f, seconds);
    state.apply = std::move(apply);
    return Tween(state);
}

Tween TweenDelay(const Object* owner, float seconds, Action callback) {
    return MakeTween(owner, nullptr, seconds, nullptr).OnComplete(std::move(callback));
}

void KillTweens(const Object* target) {
    // Killing leaves the entries in the list, so walking it is fine. Entries are null where a
    // tween went into a sequence; those are reached through the sequence's `KillFor`.
    for (const auto& state : AllTweens()) {
        if (state && target)
            state->KillFor(target->Key());
    }
}

void KillAllTweens() {
    for (const auto& state : AllTweens()) {
        if (state)
            state->Kill();
    }
}

bool IsTweening(const Object* target) {
    return target && std::ranges::any_of(AllTweens(), [&](const auto& s) { return s && s->Animates(target->Key()); });
}

} // namespace engine

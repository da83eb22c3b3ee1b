/*
 * Runs an action later, as a routine started on an owner component. Calls by time, frame count or
 * condition share CallWhen, which polls once a frame; those tied to a point of the frame loop use
 * CallAfter and wait once. An owner found disabled at a check ends the call for good, and enabling
 * it again doesn't revive it.
 */
#include "game/framework/DelayedCalls.h"

#include "engine/scene/World.h"

namespace peelbox {

using namespace engine;

namespace {

using Condition = std::function<bool()>;

Condition GameTimePassed(float seconds) {
    // The deadline is fixed when the condition is made, not at its first test.
    return [deadline = Time().now + seconds] { return Time().now >= deadline; };
}

/// A routine outlives the disabling of its component, so the owner is watched frame by frame.
Routine CallWhen(Handle<Component> owner, Condition isDue, Action action) {
    // Waits before it tests, so even a condition that already holds runs its action on the next
    // frame at the earliest.
    do {
        co_await NextFrame();
        if (!owner->IsEnabled())
            co_return;
    } while (!isDue());
    if (action)
        action();
}

// Parameters are taken by value, since the routine runs on after its caller has returned.
Routine CallAfter(Handle<Component> owner, Wait wait, Action action) {
    co_await wait;
    if (action && owner->IsEnabled())
        action();
}

Routine CallRepeatRoutine(Handle<Component> owner, float intervalSeconds, Action action) {
    // Each round sets its deadline after the last action, so lateness adds up: with an interval of
    // 1, a call at 1.02 puts the next at 2.02 or later.
    while (owner->IsEnabled())
        co_await CallWhen(owner, GameTimePassed(intervalSeconds), action);
}

} // namespace

RoutineHandle DelayCall(Component* owner, float delaySeconds, Action action) {
    return WaitUntil(owner, GameTimePassed(delaySeconds), std::move(action));
}

RoutineHandle DelayRealTimeCall(Component* owner, float delaySeconds, Action action) {
    const double deadline = RealTime() + delaySeconds;
    return WaitUntil(owner, [deadline] { return RealTime() >= deadline; }, std::move(action));
}

RoutineHandle DelayCall(Component* owner, Frames delay, Action action) {
    // The lambda counts down its own copy: 3 runs the action on the third frame, while 1, 0 and
    // negative counts run it on the first.
    return WaitUntil(owner, [delay]() mutable { return --delay.count <= 0; }, std::move(action));
}

RoutineHandle CallRepeat(Component* owner, float intervalSeconds, Action action) {
    return owner->StartRoutine(CallRepeatRoutine(owner, intervalSeconds, std::move(action)));
}

RoutineHandle WaitUntil(Component* owner, Condition condition, Action action) {
    return owner->StartRoutine(CallWhen(owner, std::move(condition), std::move(action)));
}

RoutineHandle WaitNextFrame(Component* owner, Action action) {
    return owner->StartRoutine(CallAfter(owner, NextFrame(), std::move(action)));
}

RoutineHandle WaitNextFixedUpdate(Component* owner, Action action) {
    return owner->StartRoutine(CallAfter(owner, FixedStep(), std::move(action)));
}

RoutineHandle WaitEndOfFrame(Component* owner, Action action) {
    return owner->StartRoutine(CallAfter(owner, EndOfFrame(), std::move(action)));
}

} // namespace peelbox

/*
 * Builds the waits that routines await and forwards routine handles to the current world's runner;
 * timed waits store an absolute deadline, fixed when the wait is made.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace engine {

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, Time().now + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, RealTime() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait PostLateUpdate() {
    return {Wait::Kind::PostLateUpdate};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

bool RoutineHandle::IsRunning() const {
    return _key.Exists();
}

void RoutineHandle::Stop() const {
    // The key is asked first, because the runner frees ended routines and `_routine` may then
    // dangle.
    if (IsRunning())
        _routine->Stop();
}

Wait RoutineHandle::Ended() const {
    // Captures the key alone, so the condition can outlive both handle and routine.
    return Until([key = _key] { return !key.Exists(); });
}

RoutineHandle StartRoutine(const Object* owner, Routine routine) {
    return World::Current().Routines().Start(owner, std::move(routine));
}

} // namespace engine

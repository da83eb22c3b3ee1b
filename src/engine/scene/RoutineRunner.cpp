/*
 * Starts coroutines and resumes them at set places in the frame. `Start` runs a routine to its
 * first wait, where `Park` records the suspended coroutine, its wait, and the current frame and
 * pass. `Resume` later picks the routines whose wait belongs to the given point, and `Step`
 * resumes those that are due. A stopped or finished routine expires at once, but its entry stays
 * in the list until a `Resume` ends.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Sums of frame times fall a hair short of round numbers, which must not cost a wait an extra frame.
constexpr double DeadlineSlack = 1e-5;

RoutineRunner::Point PointOf(Wait::Kind kind) {
    switch (kind) {
    case Wait::Kind::FixedStep: return RoutineRunner::Point::FixedStep;
    case Wait::Kind::PostLateUpdate: return RoutineRunner::Point::PostLateUpdate;
    case Wait::Kind::EndOfFrame: return RoutineRunner::Point::EndOfFrame;
    default: return RoutineRunner::Point::Update;
    }
}

} // namespace

void Wait::Park(RunningRoutine& routine, std::coroutine_handle<> coroutine) {
    routine._waiter = coroutine;
    routine._wait = this;
    routine._parkedInFrame = Time().frame;
    routine._parkedInPass = World::Current().Routines()._pass;
}

RunningRoutine::RunningRoutine(const Object* owner, Routine routine)
    : _routine(std::move(routine)), _waiter(_routine->_coroutine), _owner(owner) {
    _routine->_coroutine.promise().routine = this;
}

void RunningRoutine::Stop() {
    if (!Key().Exists())
        return;
    // Expiring first makes a nested `Stop`, from a destructor in the coroutine's frame, return
    // early.
    Expire();
    // A coroutine's frame cannot be freed while it runs: then `Step` does it.
    if (!_executing)
        _routine.reset();
}

bool RunningRoutine::IsDue() const {
    if (!_wait || PointOf(_wait->kind) != RoutineRunner::Point::Update)
        return true;
    // Even `Seconds(0)`, whose deadline has passed already, waits for a later frame.
    if (_parkedInFrame == Time().frame)
        return false;
    switch (_wait->kind) {
    case Wait::Kind::GameTime: return Time().now + DeadlineSlack >= _wait->deadline;
    case Wait::Kind::RealTime: return RealTime() + DeadlineSlack >= _wait->deadline;
    case Wait::Kind::Condition: return _wait->condition();
    default: return true;
    }
}

void RunningRoutine::Step() {
    // Stays true if the condition or the routine throws, so a failed routine ends.
    bool over = true;
    _executing = true;
    CatchAndLog("a routine", [&] {
        // The condition may stop the routine, so the key is checked after `IsDue`, not before.
        if (IsDue() && Key().Exists())
            _waiter.resume();
        if (_routine->_coroutine.done())
            _routine->await_resume();
        else
            over = !Key().Exists();
    });
    _executing = false;
    if (over) {
        Expire();
        _routine.reset();
    }
}

RoutineHandle RoutineRunner::Start(const Object* owner, Routine routine) {
    RunningRoutine& running = *_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    RoutineHandle handle;
    handle._routine = &running;
    handle._key = running.Key();
    running.Step();
    return handle;
}

void RoutineRunner::Resume(Point point) {
    // A routine started during this pass is appended and so reached by the loop below; its
    // matching pass number keeps it from resuming again at once.
    ++_pass;
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RunningRoutine& routine = *_routines[i];
        if (!routine._routine || routine._parkedInPass == _pass || PointOf(routine._wait->kind) != point)
            continue;
        const Object* owner = routine._owner;
        // An empty handle with a non-default key had an owner that is gone, whereas a default key
        // means there was none.
        if (!owner && routine._owner.Key() != ObjectKey{})
            routine.Stop();
        else if (!owner || !owner->IsDestroying())
            routine.Step();
    }
    std::erase_if(_routines, [](const auto& routine) { return !routine->_routine; });
}

void RoutineRunner::StopOwnedBy(const Object& owner) {
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        if (_routines[i]->_owner.Key() == owner.Key())
            _routines[i]->Stop();
    }
}

void RoutineRunner::StopAll() {
    for (std::size_t i = 0; i < _routines.size(); ++i)
        _routines[i]->Stop();
}

} // namespace engine

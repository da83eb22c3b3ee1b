#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

namespace engine {

/// A started routine, with all the tasks that it is awaiting. Handles to it turn empty when it is stopped.
class RunningRoutine : public Object {
public:
    RunningRoutine(const Object* owner, Routine routine);

    void Stop();

private:
    friend class RoutineRunner;
    friend struct Wait;

    bool IsDue() const;
    /// Goes on to the next wait if the present one is over.
    void Step();

    std::optional<Routine> _routine;
    /// The innermost task, which is the one waiting.
    std::coroutine_handle<> _waiter;
    /// Null until the first wait; lives in the waiter's frame.
    const Wait* _wait = nullptr;
    std::int64_t _parkedInFrame = 0;
    std::uint64_t _parkedInPass = 0;
    Handle<const Object> _owner;
    bool _executing = false;
};

/// Resumes a world's routines, in the order they were started.
class RoutineRunner {
public:
    /// The places in a frame where routines resume.
    enum class Point { FixedStep, Update, PostLateUpdate, EndOfFrame };

    RoutineHandle Start(const Object* owner, Routine routine);
    void Resume(Point point);
    void StopOwnedBy(const Object& owner);
    void StopAll();

private:
    friend struct Wait;

    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    std::uint64_t _pass = 0;
};

} // namespace engine

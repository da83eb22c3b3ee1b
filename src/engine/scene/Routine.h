#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <optional>

namespace engine {

class RunningRoutine;

/// What a routine awaits; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, GameTime, RealTime, Condition, FixedStep, PostLateUpdate, EndOfFrame };

    Kind kind = Kind::Frame;
    /// On the clock that `kind` names.
    double deadline = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Park(*coroutine.promise().routine, coroutine);
    }
    void await_resume() const {}

private:
    void Park(RunningRoutine& routine, std::coroutine_handle<> coroutine);
};

/// Resumes in the next frame, after its update hooks.
Wait NextFrame();
/// Game time, which follows the time scale. Lasts at least until the next frame.
Wait Seconds(float seconds);
/// Real time, which also runs while the application is paused. Lasts at least until the next frame.
Wait RealSeconds(float seconds);
/// Goes straight on when `condition` holds; otherwise asks it once a frame.
Wait Until(std::function<bool()> condition);
Wait FixedStep();
/// The next time that all late-update hooks have run, which may be in this frame.
Wait PostLateUpdate();
/// The next time that a frame has been drawn, which may be this frame.
Wait EndOfFrame();

namespace detail {

struct PromiseBase {
    struct ResumeCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
            return coroutine.promise().caller;
        }
    };

    RunningRoutine* routine = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    std::suspend_always initial_suspend() const { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
};

template <class Result>
struct Promise : PromiseBase {
    std::optional<Result> result;

    void return_value(Result value) { result = std::move(value); }
    Result TakeResult() { return std::move(*result); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

} // namespace detail

/// Work that spans frames. It does nothing until it is started, or awaited by another task, which then gets its result
/// or its exception. Write one as a member or free function with value parameters, never as a capturing lambda.
template <class Result>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<Result> {
        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Task() {
        if (_coroutine)
            _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _coroutine.promise().routine = caller.promise().routine;
        _coroutine.promise().caller = caller;
        return _coroutine;
    }
    Result await_resume() {
        if (_coroutine.promise().failure)
            std::rethrow_exception(_coroutine.promise().failure);
        return _coroutine.promise().TakeResult();
    }

private:
    friend class RunningRoutine;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Task(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

using Routine = Task<void>;

/// Refers to a started routine; harmless when it is empty or the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait, and ends there.
    void Stop() const;
    /// For another routine to await: over when this one has finished or been stopped.
    Wait Ended() const;

private:
    friend class RoutineRunner;

    RunningRoutine* _routine = nullptr;
    ObjectKey _key;
};

/// Runs `routine` up to its first wait. It ends with `owner`, or with the world when that is null.
/// A component uses its own `StartRoutine`.
RoutineHandle StartRoutine(const Object* owner, Routine routine);

} // namespace engine

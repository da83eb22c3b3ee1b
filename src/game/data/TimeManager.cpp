/*
 * Keeps two kinds of timer: countdowns by number on real time, and routines by name. A countdown's
 * entry in _timers holds its end time, its callback and the routine that watches it; whoever ends
 * it takes the entry out first, so the callback runs at most once. The methods that take a name go
 * through StartNamed or StopMethod, which share _namedRoutines. Counters made by CountDown are
 * tweens and appear in neither map.
 */
#include "game/data/TimeManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/text/Text.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/TimeStamps.h"

#include <fmt/core.h>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(TimeManager);

namespace {

Routine RunAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    CallIfSet(action);
}

/// Without end when there is no `quantity`.
Routine RunRepeatedly(Action action, float seconds, std::optional<std::int64_t> quantity) {
    // The wait follows each run, so the routine stays alive for one more interval after its last
    // run. A quantity of 0 or less runs nothing.
    for (std::int64_t runs = 0; !quantity || runs < *quantity; ++runs) {
        CallIfSet(action);
        co_await Seconds(seconds);
    }
}

Routine ShowSeconds(double seconds, int (*round)(double), std::string format, TimeManager::SecondsDisplay display) {
    // With no time to count, neither callback runs, unlike StartCountDown, which completes at
    // once.
    if (seconds <= 0)
        co_return;
    // Time goes in whole steps, so 2.5 seconds take three: rounding up shows 3, 2, 1 and rounding
    // down 2, 1, 0, then the end callback runs.
    while (seconds > 0) {
        // Without a label the count goes on and both callbacks still run.
        if (display.label)
            display.label->SetText(fmt::format(fmt::runtime(format), round(seconds)));
        CallIfSet(display.callbackTimer);
        co_await Seconds(1);
        seconds -= 1;
    }
    CallIfSet(display.callback);
}

} // namespace

void TimeManager::StartCountDown(int id, float seconds, Action onComplete) {
    // An earlier watcher left running would wake at its own time and, knowing only the id,
    // complete the new countdown too soon.
    StopCountDown(id);
    if (seconds > 0)
        _timers[id] = {RealTime() + seconds, std::move(onComplete), StartRoutine(WatchCountDown(id, seconds))};
    else
        CallIfSet(onComplete);
}

void TimeManager::StopCountDown(int id) {
    if (const auto timer = _timers.extract(id))
        timer.mapped().routine.Stop();
}

void TimeManager::CompleteCountDown(int id) {
    // Taken out first, because the callback may start the same id again.
    if (const auto timer = _timers.extract(id)) {
        // When a caller completes the countdown early, the watcher is still waiting and must not
        // wake to end a later countdown of the same id.
        timer.mapped().routine.Stop();
        CallIfSet(timer.mapped().onComplete);
    }
}

float TimeManager::GetCurrentTime(int id) const {
    const auto timer = _timers.find(id);
    // A missing id counts as 0 seconds left, so it takes the same path to -1 as a countdown whose
    // time is up.
    const double left = timer == _timers.end() ? 0 : timer->second.endTime - RealTime();
    return left > 0 ? static_cast<float>(left) : -1;
}

Routine TimeManager::WatchCountDown(int id, float seconds) {
    co_await RealSeconds(seconds);
    CompleteCountDown(id);
}

void TimeManager::CountDown(Text& label, int start, int end, float duration, Action onComplete,
                            std::function<void(int)> onUpdate) {
    // The tween is bound to the label, which is what lets the function hold it by reference.
    MakeTween(&label, nullptr, duration, [&label, start, end, onUpdate = std::move(onUpdate)](float t) {
        // Interpolates in double because a float cannot hold every int above 16777216. From 100 to
        // 200, t = 0.25 shows 125.
        const int value = RoundToInt(LerpUnclamped<double>(start, end, t));
        label.SetText(std::to_string(value));
        CallIfSet(onUpdate, value);
    }).OnComplete(std::move(onComplete));
}

// Coming back from a pause lets energy catch up with the time spent away.
void TimeManager::OnPause(bool paused) {
    if (!paused)
        UserInfo::Instance().CheckEnergy();
}

void TimeManager::StartNamed(const std::string& name, Routine routine) {
    StopMethod(name);
    const RoutineHandle started = StartRoutine(std::move(routine));
    // A routine without a name is not recorded, so StopMethod cannot reach it; ClearTimer still
    // stops it.
    if (!name.empty())
        _namedRoutines[name] = started;
}

void TimeManager::StopMethod(const std::string& name) {
    if (const auto routine = _namedRoutines.extract(name))
        routine.mapped().Stop();
}

// A delay of 0 or less drops the action, and also cancels the one still waiting under that name.
void TimeManager::DelayAction(const std::string& name, float seconds, Action action) {
    if (seconds > 0)
        InvokeMethod(std::move(action), seconds, name);
    else
        StopMethod(name);
}

void TimeManager::InvokeMethod(Action action, float seconds, const std::string& name) {
    StartNamed(name, RunAfter(seconds, std::move(action)));
}

void TimeManager::InvokeMethodRepeated(Action action, int seconds, const std::string& name) {
    StartNamed(name, RunRepeatedly(std::move(action), static_cast<float>(seconds), std::nullopt));
}

void TimeManager::InvokeMethodRepeatedQuantity(Action action, float seconds, std::int64_t quantity,
                                               const std::string& name) {
    StartNamed(name, RunRepeatedly(std::move(action), seconds, quantity));
}

void TimeManager::StartCountDownSecond(const std::string& name, double seconds, SecondsDisplay display) {
    StartCountDownSecondWithFormat(name, seconds, "{0}", std::move(display));
}

void TimeManager::StartCountDownSecondV2(const std::string& name, double seconds, SecondsDisplay display) {
    StartNamed(name, ShowSeconds(seconds, FloorToInt, "{0}", std::move(display)));
}

void TimeManager::StartCountDownSecondWithFormat(const std::string& name, double seconds, std::string format,
                                                 SecondsDisplay display) {
    StartNamed(name, ShowSeconds(seconds, CeilToInt, std::move(format), std::move(display)));
}

Routine TimeManager::WaitForRealSeconds(float seconds) {
    co_await RealSeconds(seconds);
}

void TimeManager::ClearTimer() {
    _namedRoutines.clear();
    _timers.clear();
    // Clearing the maps only forgets the handles; this call ends the routines themselves,
    // including those without a name.
    StopAllRoutines();
}

// Parts that are 0 are left out, except the seconds: 60 gives "1M0S". Hours are not split into
// days, so 90000 gives "25H0S".
std::string TimeManager::ConvertTime(int seconds) {
    std::string text;
    if (seconds >= SecondsPerHour)
        text += fmt::format("{}H", seconds / SecondsPerHour);
    if (const int minutes = seconds % SecondsPerHour / SecondsPerMinute; minutes >= 1)
        text += fmt::format("{}M", minutes);
    return text + fmt::format("{}S", seconds % SecondsPerMinute);
}

} // namespace peelbox

#pragma once

#include "game/framework/Singleton.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Text;
}

namespace peelbox {

/// Runs countdowns on real time, counters in labels, and named routines on game time. It outlives every scene, so a
/// callback that captures an object is handed over `Guarded`.
class TimeManager : public PersistentSingleton<TimeManager> {
public:
    /// Replaces the id's countdown without completing it. With no time to run, it completes before this returns.
    void StartCountDown(int id, float seconds, engine::Action onComplete);
    void StopCountDown(int id);
    void CompleteCountDown(int id);
    /// Seconds left; -1 when the id has no countdown or its time is up.
    float GetCurrentTime(int id) const;

    /// Counts the label's number from `start` to `end`. It stops, without completing, when the label is destroyed.
    void CountDown(engine::Text& label, int start, int end, float duration, engine::Action onComplete = {},
                   std::function<void(int)> onUpdate = {});

    /// What a countdown in whole seconds shows and calls.
    struct SecondsDisplay {
        engine::Handle<engine::Text> label;
        /// Runs each second.
        engine::Action callbackTimer;
        /// Runs at the end.
        engine::Action callback;
    };

    /// Starting a routine stops the one of the same name; an empty name is no name.
    void StopMethod(const std::string& name);
    /// Runs nothing unless `seconds` is above 0.
    void DelayAction(const std::string& name, float seconds, engine::Action action);
    void InvokeMethod(engine::Action action, float seconds, const std::string& name = {});
    /// The first run is at once.
    void InvokeMethodRepeated(engine::Action action, int seconds, const std::string& name);
    void InvokeMethodRepeatedQuantity(engine::Action action, float seconds, std::int64_t quantity,
                                      const std::string& name);
    /// Shows the seconds left rounded up, or in the second version down.
    void StartCountDownSecond(const std::string& name, double seconds, SecondsDisplay display);
    void StartCountDownSecondV2(const std::string& name, double seconds, SecondsDisplay display);
    /// In `format`, "{0}" stands for the seconds left.
    void StartCountDownSecondWithFormat(const std::string& name, double seconds, std::string format,
                                        SecondsDisplay display);
    static engine::Routine WaitForRealSeconds(float seconds);

    /// Stops every countdown and routine without running a callback.
    void ClearTimer();
    /// 3725 is "1H2M5S", and 3600 "1H0S".
    static std::string ConvertTime(int seconds);

private:
    struct CountdownState {
        double endTime = 0;
        engine::Action onComplete;
        engine::RoutineHandle routine;
    };

    void OnPause(bool paused) override;
    engine::Routine WatchCountDown(int id, float seconds);
    void StartNamed(const std::string& name, engine::Routine routine);

    std::map<int, CountdownState> _timers;
    std::map<std::string, engine::RoutineHandle> _namedRoutines;
};

} // namespace peelbox

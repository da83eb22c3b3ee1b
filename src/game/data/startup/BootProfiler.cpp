/*
 * Times start-up with one stopwatch that is shared as a service. `BeforeSplashScreen` has to come
 * first, as it is the call that starts the watch; the other two steps only look it up, and log
 * nothing if it is not there.
 */
#include "game/data/startup/BootProfiler.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(BootProfiler);

namespace {

/// Runs from its first use.
struct Stopwatch {
    double startedAt = RealTime();
    std::optional<double> stoppedAt;
    /// In milliseconds.
    int splashStartTime = 0;

    // Reads the running time until `stoppedAt` is set, and the same figure from then on. Fractions
    // are cut off: 1.2345 seconds gives 1234.
    int Milliseconds() const { return TruncateToInt((stoppedAt.value_or(RealTime()) - startedAt) * 1000); }
};

} // namespace

void BootProfiler::BeforeSplashScreen() {
    auto& watch = Service<Stopwatch>();
    watch.splashStartTime = watch.Milliseconds();
    LogInfo("BootProfiler BeforeSplashScreen: {} ms", watch.splashStartTime);
}

void BootProfiler::AfterSplashScreen() {
    if (const auto* watch = World::Current().FindService<Stopwatch>()) {
        const int now = watch->Milliseconds();
        LogInfo("BootProfiler AfterSplashScreen: {} ms (+{} ms)", now, now - watch->splashStartTime);
    }
}

void BootProfiler::OnWake() {
    if (auto* watch = World::Current().FindService<Stopwatch>()) {
        // Keeps the first stop time, so a component that wakes later logs the same figure again.
        watch->stoppedAt = watch->stoppedAt.value_or(RealTime());
        LogInfo("BootProfiler reached the first scene after {} ms", watch->Milliseconds());
    }
}

} // namespace peelbox

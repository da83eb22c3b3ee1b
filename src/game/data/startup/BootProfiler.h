#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

/// Logs how long start-up takes, from `BeforeSplashScreen` until this component wakes.
class BootProfiler : public engine::Component {
public:
    static void BeforeSplashScreen();
    /// Logs nothing unless the stopwatch was started.
    static void AfterSplashScreen();

private:
    void OnWake() override;
};

} // namespace peelbox

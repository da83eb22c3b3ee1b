#pragma once

namespace peelbox {

struct LaunchOptions;

/// Starts a game of its own, on scripted devices and so on a throw-away store, and runs the smoke test once the home
/// screen is up. Prints the report, and throws when the test failed.
void RunSmokeTest(const LaunchOptions& options);

} // namespace peelbox

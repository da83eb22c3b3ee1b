#pragma once

#include "engine/scene/Routine.h"

#include <string>

namespace peelbox {

/// Whether there is internet. A probe's address is one that answers a plain GET with status 204, such as
/// "http://example.org/generate_204"; every failure answers false.
struct InternetUtils {
    /// The quick answer that the game goes by: it neither waits nor checks.
    static bool WaitUntilInternet() { return true; }
    /// Holds up the frame until the address answers, with anything but an error.
    static bool IsInternetEnabled(const std::string& address);
    /// Lets frames run meanwhile, and accepts only status 204.
    static engine::Task<bool> IsInternetEnabledAsync(std::string address);
};

} // namespace peelbox

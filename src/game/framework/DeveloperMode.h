#pragma once

namespace peelbox {

/// The world's service that tells whether the game was started with its developer tools.
struct DeveloperMode {
    bool enabled = false;
};

} // namespace peelbox

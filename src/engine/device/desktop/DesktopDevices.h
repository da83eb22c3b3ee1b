#pragma once

#include "engine/device/Devices.h"
#include "engine/device/Host.h"
#include "engine/device/desktop/RumbleVibrator.h"
#include "engine/device/desktop/SoundCard.h"
#include "engine/device/desktop/SqliteStore.h"
#include "engine/device/desktop/SystemClock.h"
#include "engine/device/desktop/SystemNetwork.h"
#include "engine/device/desktop/Window.h"
#include "engine/device/desktop/WindowInput.h"

namespace engine {

/// A desktop has no activity, no review service and no store page.
class DesktopHost : public Host {
public:
    bool HasActivity() const override { return false; }
    void Call(std::string_view, std::string_view) override {}
    ReviewError RequestReview() override { return ReviewError::NoError; }
    ReviewError LaunchReview() override { return ReviewError::NoError; }
    void OpenStorePage() override {}
};

/// The real devices of a desktop.
struct DesktopDevices {
    /// Throws, with a line for the player, when the data folder or the window cannot be opened.
    DesktopDevices(std::string dataFolder, const WindowOptions& options)
        : store(std::move(dataFolder)), window(options) {}

    Devices All() { return {clock, window, input, store, audio, vibrator, host, network}; }

    SystemClock clock;
    SqliteStore store;
    Window window;
    WindowInput input{window};
    SoundCard audio;
    RumbleVibrator vibrator{clock};
    DesktopHost host;
    SystemNetwork network;
};

} // namespace engine

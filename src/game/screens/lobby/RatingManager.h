#pragma once

#include "engine/device/Host.h"
#include "game/framework/Singleton.h"

namespace peelbox {

/// Runs the system's own review dialog, and falls back on the game's store page.
class RatingManager : public PersistentSingleton<RatingManager> {
public:
    /// Saves at once.
    static void MarkReviewed();

    /// Does nothing but log while the rating switch is off.
    void RequestReview();
    /// Does nothing but log while the device is offline.
    static void OpenPlayStorePage();

private:
    static engine::Routine Review();
    static void HandleError(std::string_view message, engine::ReviewError error);
};

} // namespace peelbox

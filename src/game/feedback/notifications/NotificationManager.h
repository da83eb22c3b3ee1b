#pragma once

#include "game/feedback/notifications/LocalNotificationManager.h"
#include "game/framework/Singleton.h"

namespace peelbox {

struct InitAdEvent;

/// Schedules notifications when the player leaves, and clears them on return. The game gives it no scheduler, so none
/// is ever delivered.
class NotificationManager : public PersistentSingleton<NotificationManager> {
public:
    void SetScheduler(std::unique_ptr<LocalNotificationManager> scheduler) { _lnm = std::move(scheduler); }

private:
    void OnWake() override;
    void OnPause(bool paused) override;
    void LoadDataCompleted(const InitAdEvent& event);

    std::unique_ptr<LocalNotificationManager> _lnm;
};

} // namespace peelbox

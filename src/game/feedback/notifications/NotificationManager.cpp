/*
 * Reacts to two things: the app pausing or resuming, which it passes to the scheduler, and the end
 * of data loading, after which it marks the permission as requested in UserInfo without asking.
 * Both pause paths end in ClearNotifications, as RegisterNotifications clears too.
 */
#include "game/feedback/notifications/NotificationManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/Events.h"

namespace peelbox {

ENGINE_COMPONENT(NotificationManager);

void NotificationManager::OnWake() {
    PersistentSingleton::OnWake();
    engine::Bus().Subscribe(this, &NotificationManager::LoadDataCompleted);
}

void NotificationManager::OnPause(bool paused) {
    // Null until SetScheduler is called.
    if (!_lnm)
        return;
    if (paused)
        _lnm->RegisterNotifications();
    else
        _lnm->ClearNotifications();
}

void NotificationManager::LoadDataCompleted(const InitAdEvent& event) {
    if (!event.loadDataCompleted)
        return;
    engine::LogInfo("LoadDataCompleted");
    engine::LogInfo("Skipping Android notification permission and initialization");
    UserInfo::Instance().SetHasRequestedNotificationPermission(true);
}

} // namespace peelbox

/*
 * Implements the platform interface for Android without touching the system, so a
 * LocalNotificationManager can own it and go through the same calls; its permission routine ends
 * without waiting for anything.
 */
#pragma once

#include "game/feedback/notifications/ILocalNotificationPlatform.h"

namespace peelbox {

/// Logs every request and schedules nothing.
class AndroidLocalNotificationPlatform : public ILocalNotificationPlatform {
public:
    void Register() override;
    void PerformClearNotifications() override;
    void PerformSendNotification(const LocalNotification& notification) override;
    void PerformSendRepeatingNotification(const LocalNotification& notification, double intervalSeconds,
                                          int id) override;
    engine::Routine RequestNotificationPermission() override;
};

} // namespace peelbox

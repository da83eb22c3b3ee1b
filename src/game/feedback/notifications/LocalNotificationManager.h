#pragma once

#include "game/feedback/notifications/ILocalNotificationPlatform.h"

#include <memory>

namespace peelbox {

struct Notify;

/// Works out when notifications are due, and hands them to the platform, if it has one.
class LocalNotificationManager {
public:
    /// For a platform that delivers: the channel to register, and the icons to show.
    static constexpr std::string_view ChannelId = "game_channel0";
    static constexpr std::string_view ChannelTitle = "Default Game Channel";
    static constexpr std::string_view ChannelDescription = "Generic notifications";
    static constexpr std::string_view SmallIcon = "icon_small";
    static constexpr std::string_view LargeIcon = "icon_large";

    explicit LocalNotificationManager(std::unique_ptr<ILocalNotificationPlatform> platform)
        : _notificationPlatform(std::move(platform)) {}

    void ClearNotifications();
    /// Clears, and schedules nothing.
    void RegisterNotifications();
    void ScheduledNotification(const LocalNotification& notification);
    void ScheduledNotificationRepeat(const LocalNotification& notification, double intervalSeconds, int id);

    /// Every day at 11:00.
    void ScheduleFreeStuff();
    void ScheduleRemindOpenGame(const Notify& notice);
    void ScheduleTestNotification();
    void ScheduleTestRepeat();

    /// The time stamp is more than five minutes away.
    static bool IsNotTooCloseTime(double deliveryTime);
    static void Try(const std::function<void(const Notify&)>& action, const Notify& notice);

private:
    std::unique_ptr<ILocalNotificationPlatform> _notificationPlatform;
};

} // namespace peelbox

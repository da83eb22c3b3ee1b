/*
 * Builds notifications and passes them to the platform it owns. The scheduling methods work out a
 * first delivery time, put the texts together with Compose and end in ScheduledNotification or
 * ScheduledNotificationRepeat, the two places that call the platform's send methods. With a null
 * platform the log lines are still written, but nothing is sent or cleared. No notification is
 * remembered here: its id and interval are handed over and then forgotten.
 */
#include "game/feedback/notifications/LocalNotificationManager.h"

#include "engine/core/Callbacks.h"
#include "engine/core/Log.h"
#include "game/data/sheets/Rows.h"
#include "game/feedback/notifications/NotificationTimes.h"
#include "game/framework/TimeStamps.h"

#include <cmath>

namespace peelbox {
namespace {

// The names themselves are sent, as the text of LocalNotification's type, so renaming a value
// changes what the platform receives.
enum class NotificationType { Test, RemindOpen, FreeStuff };
ENGINE_ENUM(NotificationType, Test, RemindOpen, FreeStuff)

constexpr int FreeStuffHour = 11;
constexpr int TimeDeltaThresholdInMinutes = 5;
constexpr int TestDelaySeconds = 5;
// Used by both repeating notifications that are not made from a Notify.
constexpr int BuiltInId = 1;

LocalNotification Compose(std::string title, std::string message, double deliveryTime, NotificationType type) {
    return {std::move(title), std::move(message), deliveryTime, std::string(engine::EnumName(type))};
}

void CheckForLaunchingNotification() {
    engine::LogInfo("PushNotification");
}

/// Today at that time if it is still to come, and otherwise tomorrow.
double NextTimeOfDay(double secondsAfterMidnight) {
    // With 11:00 as the time, 09:00 gives today and 12:00 gives tomorrow; at 11:00 exactly the
    // test below fails, so it is tomorrow.
    const double today = GetTimeStampMidNight() + secondsAfterMidnight;
    return today > GetTimeStamp() ? today : today + SecondsPerDay;
}

} // namespace

void LocalNotificationManager::ClearNotifications() {
    CheckForLaunchingNotification();
    engine::LogInfo("ClearNotifications");
    if (_notificationPlatform)
        _notificationPlatform->PerformClearNotifications();
}

void LocalNotificationManager::RegisterNotifications() {
    ClearNotifications();
    engine::LogInfo("RegisterNotifications");
}

void LocalNotificationManager::ScheduledNotification(const LocalNotification& notification) {
    if (_notificationPlatform)
        _notificationPlatform->PerformSendNotification(notification);
}

void LocalNotificationManager::ScheduledNotificationRepeat(const LocalNotification& notification,
                                                           double intervalSeconds, int id) {
    engine::LogInfo("Scheduled notification: {}, {}, {}, {}", notification.title, notification.message,
                    DeliveryTimeText(notification.deliveryTime), IntervalText(intervalSeconds));
    if (_notificationPlatform)
        _notificationPlatform->PerformSendRepeatingNotification(notification, intervalSeconds, id);
}

void LocalNotificationManager::ScheduleFreeStuff() {
    engine::LogInfo("Schedule FreeStuff");
    const double first = NextTimeOfDay(FreeStuffHour * SecondsPerHour);
    ScheduledNotificationRepeat(Compose("desc", "title", first, NotificationType::FreeStuff), SecondsPerDay, BuiltInId);
}

void LocalNotificationManager::ScheduleRemindOpenGame(const Notify& notice) {
    // The notice gives its delivery time as seconds after midnight, so 39600 means 11:00, and its
    // groupId serves as the notification's id.
    const double first = NextTimeOfDay(notice.deliveryTime);
    ScheduledNotificationRepeat(Compose(notice.title, notice.message, first, NotificationType::RemindOpen),
                                notice.interval, notice.groupId);
}

void LocalNotificationManager::ScheduleTestNotification() {
    ScheduledNotification(Compose("desc", "title", GetTimeStamp() + TestDelaySeconds, NotificationType::Test));
}

void LocalNotificationManager::ScheduleTestRepeat() {
    // Rounds down to the full hour, so at 14:25 the stamp is 14:00.
    const double thisHour = std::floor(GetTimeStamp() / SecondsPerHour) * SecondsPerHour;
    ScheduledNotificationRepeat(Compose("Test Repeat", "Test Repeat", thisHour, NotificationType::RemindOpen),
                                SecondsPerHour, BuiltInId);
}

bool LocalNotificationManager::IsNotTooCloseTime(double deliveryTime) {
    const double now = GetTimeStamp();
    engine::LogInfo("Delivery Time ={} : {}", DeliveryTimeText(now), DeliveryTimeText(deliveryTime));
    // Strictly more than 300 seconds: 301 passes, 300 does not, and a time in the past gives a
    // negative difference and fails.
    return deliveryTime - now > TimeDeltaThresholdInMinutes * SecondsPerMinute;
}

void LocalNotificationManager::Try(const std::function<void(const Notify&)>& action, const Notify& notice) {
    engine::CallIfSet(action, notice);
}

} // namespace peelbox

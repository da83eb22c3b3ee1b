/*
 * Answers each notification request with one log line and then returns. The two send methods put
 * the notification's details into that line, with times written as text by NotificationTimes; the
 * others log the standard reason that LogSkipped has as its default.
 */
#include "game/feedback/notifications/AndroidLocalNotificationPlatform.h"

#include "engine/core/Log.h"
#include "game/feedback/notifications/NotificationTimes.h"

namespace peelbox {
namespace {

void LogSkipped(std::string_view operation,
                std::string_view detail = "Android local notification integration is disabled.") {
    engine::LogInfo("AndroidLocalNotificationPlatform.{} skipped: {}", operation, detail);
}

// Leaves out the type, which the callers add at the end of the line, after the interval where
// there is one.
std::string Describe(const LocalNotification& notification) {
    return fmt::format("title={}, message={}, deliveryTime={}", notification.title, notification.message,
                       DeliveryTimeText(notification.deliveryTime));
}

} // namespace

void AndroidLocalNotificationPlatform::Register() {
    LogSkipped("Register");
}

void AndroidLocalNotificationPlatform::PerformClearNotifications() {
    LogSkipped("PerformClearNotifications");
}

void AndroidLocalNotificationPlatform::PerformSendNotification(const LocalNotification& notification) {
    LogSkipped("PerformSendNotification", fmt::format("{}, type={}", Describe(notification), notification.type));
}

void AndroidLocalNotificationPlatform::PerformSendRepeatingNotification(const LocalNotification& notification,
                                                                        double intervalSeconds, int id) {
    LogSkipped("PerformSendRepeatingNotification",
               fmt::format("id={}, {}, interval={}, type={}", id, Describe(notification), IntervalText(intervalSeconds),
                           notification.type));
}

engine::Routine AndroidLocalNotificationPlatform::RequestNotificationPermission() {
    LogSkipped("RequestNotificationPermission");
    // Makes this a coroutine, so the caller gets a routine that finishes without waiting.
    co_return;
}

} // namespace peelbox

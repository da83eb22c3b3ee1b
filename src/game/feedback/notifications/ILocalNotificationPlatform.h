#pragma once

#include "engine/scene/Routine.h"

#include <string>

namespace peelbox {

struct LocalNotification {
    std::string title;
    std::string message;
    /// A time stamp; of the first delivery, when it repeats.
    double deliveryTime = 0;
    /// The name of a `NotificationType`.
    std::string type;
};

/// A device's way of delivering notifications.
class ILocalNotificationPlatform {
public:
    virtual ~ILocalNotificationPlatform() = default;

    virtual void Register() = 0;
    virtual void PerformClearNotifications() = 0;
    virtual void PerformSendNotification(const LocalNotification& notification) = 0;
    virtual void PerformSendRepeatingNotification(const LocalNotification& notification, double intervalSeconds,
                                                  int id) = 0;
    virtual engine::Routine RequestNotificationPermission() = 0;
};

} // namespace peelbox

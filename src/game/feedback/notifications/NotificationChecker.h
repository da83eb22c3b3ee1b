#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

/// Takes notifications as allowed, and never asks the player.
class NotificationChecker : public engine::Component {
public:
    bool AreNotificationsEnabled() const { return true; }
    /// Runs `action` before it returns.
    void CheckNotificationPermission(const engine::Action& action) const;
};

} // namespace peelbox

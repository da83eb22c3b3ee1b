#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

/// Takes notifications as allowed, and never asks the player.
class NotificationChecker : public engine::Component {
public:
    bool AreNotificationsEnabledInternal() const { return true; }
    bool AreNotificationsEnabledSelfDisposable() const { return true; }

    /// Both run `action` before they return.
    void CheckNotificationPermission(const engine::Action& action) const { StartRequestAndroidAuthorization(action); }
    void StartRequestAndroidAuthorization(const engine::Action& action) const;
};

} // namespace peelbox

#include "game/feedback/notifications/NotificationChecker.h"

#include "engine/assets/Registration.h"

namespace peelbox {

ENGINE_COMPONENT(NotificationChecker);

void NotificationChecker::CheckNotificationPermission(const engine::Action& action) const {
    if (action)
        action();
}

} // namespace peelbox

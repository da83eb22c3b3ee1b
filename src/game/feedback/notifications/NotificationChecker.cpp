/*
 * Hands the action straight to CallIfSet, with no permission request in between and no result to
 * report.
 */
#include "game/feedback/notifications/NotificationChecker.h"

#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"

namespace peelbox {

ENGINE_COMPONENT(NotificationChecker);

void NotificationChecker::StartRequestAndroidAuthorization(const engine::Action& action) const {
    engine::CallIfSet(action);
}

} // namespace peelbox

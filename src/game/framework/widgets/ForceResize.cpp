/*
 * Rebuilds its node's layout on every update, whether or not anything has changed.
 */
#include "game/framework/widgets/ForceResize.h"

#include "engine/assets/Registration.h"
#include "engine/ui/UiElement.h"

namespace peelbox {

ENGINE_COMPONENT(ForceResize);

void ForceResize::OnUpdate() {
    engine::RebuildLayout(GetNode());
}

} // namespace peelbox

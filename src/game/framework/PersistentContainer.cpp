/*
 * Registers the component, whose whole work is done once, on waking.
 */
#include "game/framework/PersistentContainer.h"

#include "engine/assets/Registration.h"

namespace peelbox {

ENGINE_COMPONENT(PersistentContainer);

void PersistentContainer::OnWake() {
    GetNode().KeepAcrossScenes();
}

} // namespace peelbox

/*
 * Registers itself on waking with a `TapeManager` found through its node's parents; without one
 * nothing happens.
 */
#include "game/tape/model/ObjectCartonView.h"

#include "engine/assets/Registration.h"
#include "game/tape/TapeManager.h"

namespace peelbox {

ENGINE_COMPONENT(ObjectCartonView);

void ObjectCartonView::OnWake() {
    if (auto* manager = GetNode().FindInParents<TapeManager>())
        manager->RegisterObjectOverlaps(*this);
}

} // namespace peelbox

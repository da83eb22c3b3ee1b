/*
 * Switches a tape point between world coordinates and coordinates local to its carton part, with
 * `isLocalSpace` telling which pair is in force.
 */
#include "engine/scene/Node.h"
#include "game/tape/model/TapePath.h"

namespace peelbox {

TapePointData TapePointData::InWorld(const engine::Vec3& position, const engine::Vec3& normal, engine::Node* part) {
    return {.cartongObject = part, .position = position, .normal = normal};
}

void TapePointData::SetWorld(const engine::Vec3& worldPosition, const engine::Vec3& worldNormal) {
    position = worldPosition;
    normal = worldNormal;
    isLocalSpace = false;
}

bool TapePointData::MigrateToLocalSpace() {
    if (!cartongObject)
        return false;
    // Only the local pair is written here. The world fields keep their earlier values until
    // `SyncWorldFromLocal` refreshes them.
    localPosition = cartongObject->InverseTransformPoint(WorldPosition());
    localNormal = cartongObject->InverseTransformDirection(engine::Normalized(WorldNormal()));
    isLocalSpace = true;
    return true;
}

void TapePointData::SyncWorldFromLocal() {
    position = WorldPosition();
    normal = WorldNormal();
}

} // namespace peelbox

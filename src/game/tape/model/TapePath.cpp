/*
 * Resolves a path point through its carton part, so that it follows the part, or else returns the
 * stored world values.
 */
#include "game/tape/model/TapePath.h"

#include "engine/scene/Node.h"

namespace peelbox {

engine::Vec3 TapePointData::WorldPosition() const {
    return isLocalSpace && cartongObject ? cartongObject->TransformPoint(localPosition) : position;
}

engine::Vec3 TapePointData::WorldNormal() const {
    return isLocalSpace && cartongObject ? engine::Normalized(cartongObject->TransformDirection(localNormal)) : normal;
}

} // namespace peelbox

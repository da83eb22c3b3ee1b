#pragma once

#include "engine/scene/Routine.h"

namespace engine {
class Component;
}

// Each of these runs an action later, unless its owner is disabled, deactivated or destroyed first. The action may
// therefore capture the owner, and it may be empty.
namespace peelbox {

/// A delay in frames, where a plain number would be seconds.
struct Frames {
    int count = 0;
};

/// After seconds of game time.
engine::RoutineHandle DelayCall(engine::Component* owner, float delaySeconds, engine::Action action);
/// After seconds of real time, whatever the time scale.
engine::RoutineHandle DelayRealTimeCall(engine::Component* owner, float delaySeconds, engine::Action action);
/// After that many frames, and at least one.
engine::RoutineHandle DelayCall(engine::Component* owner, Frames delay, engine::Action action);
/// After every interval of game time.
engine::RoutineHandle CallRepeat(engine::Component* owner, float intervalSeconds, engine::Action action);
/// In the first later frame in which `condition` holds.
engine::RoutineHandle WaitUntil(engine::Component* owner, std::function<bool()> condition, engine::Action action);
engine::RoutineHandle WaitNextFrame(engine::Component* owner, engine::Action action);
engine::RoutineHandle WaitNextFixedUpdate(engine::Component* owner, engine::Action action);
engine::RoutineHandle WaitEndOfFrame(engine::Component* owner, engine::Action action);

} // namespace peelbox

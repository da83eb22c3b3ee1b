/*
 * Drives a component through waking, enabling and disabling, and hands destruction and routines
 * over to its world. Settle compares the present state with the one that is due and runs the hooks
 * between them. The flags change before a hook runs, so a hook can call back into the component
 * without being run twice.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace engine {

const std::string& Component::Name() const {
    return _node->Name();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_awake)
        Settle();
}

void Component::Destroy() {
    if (IsDestroying())
        return;
    MarkDestroying();
    _node->_world._doomedComponents.push_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_ended)
        return {};
    if (!_node->IsActiveInScene()) {
        LogWarning("A routine was not started, because {} is inactive", _node->Path());
        return {};
    }
    // Set first, because the routine runs at once and may itself call StopAllRoutines, which does
    // nothing without the flag.
    _hasRoutines = true;
    return engine::StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false))
        _node->_world.Routines().StopOwnedBy(*this);
}

void Component::Settle() {
    if (!_awake && _node->IsActiveInScene() && !IsDestroying()) {
        _awake = true;
        RunHook(&Component::OnWake);
    }
    // Read afresh: the wake hook may have changed any of these.
    const bool shouldRun = _awake && _enabled && _node->IsActiveInScene() && !_ended;
    // A component being destroyed may still be disabled, but not enabled.
    if (shouldRun == _running || (shouldRun && IsDestroying()))
        return;
    _running = shouldRun;
    if (_running && !_started)
        _node->_world._awaitingStart.push_back(this);
    RunHook(_running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        // The exception stops here, and the state set before the hook stays.
        LogFailure();
    }
}

void Component::LogFailure() const {
    const ComponentType* type = ComponentType::Of(*this);
    LogCurrentException(fmt::format("{} on {}", type ? type->Name() : "a component", _node->Path()));
}

} // namespace engine

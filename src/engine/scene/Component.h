#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

#include <string>

namespace engine {

class Node;

/// Behaviour or data on a node, which owns it. The constructor only sets defaults: the node is there from `OnCreate`
/// on.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    /// The node's name.
    const std::string& Name() const;
    /// Never reused within a world.
    int InstanceId() const { return _instanceId; }

    bool IsEnabled() const { return _enabled; }
    /// A disabled component gets no start and no update hooks; its routines, tweens and listeners go on.
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component at the frame's end, like `Node::Destroy`; the node stays.
    void Destroy();

    /// Runs `routine` up to its first wait. It ends when this component is destroyed or its node deactivated; on an
    /// inactive node it is refused with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Components with a lower order wake, start and update first.
    virtual int ExecutionOrder() const { return 0; }

    /// Once all fields are set, parents first, whether or not the node is active. For bookkeeping that inactive nodes
    /// need too; behaviour starts in `OnWake`.
    virtual void OnCreate() {}
    /// Once, when the node is first active, even if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update, at the beginning of a frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Handles to everything that is destroyed along with it still work.
    virtual void OnDestroy() {}

    /// The node or one of its ancestors got another parent; also on an inactive node.
    virtual void OnParentChanged() {}

    /// Notices from the application, for every component that has woken and whose node is active.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// Before anything is destroyed.
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;

    enum TickBit : std::uint8_t { FixedBit = 1, UpdateBit = 2, LateBit = 4 };

    // Override these, but never call them: each default takes the component off that hook's list, so that idle
    // components cost a frame nothing.
    virtual void OnFixedUpdate() { _ticks &= ~FixedBit; }
    virtual void OnUpdate() { _ticks &= ~UpdateBit; }
    virtual void OnLateUpdate() { _ticks &= ~LateBit; }

    /// Runs the wake, enable or disable hook that the component's state calls for.
    void Settle();
    void RunHook(void (Component::*hook)());
    void LogFailure() const;

    Node* _node = nullptr;
    int _instanceId = 0;
    std::uint8_t _ticks = FixedBit | UpdateBit | LateBit;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _ended = false;
    bool _hasRoutines = false;
};

} // namespace engine

#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

// A component implements these to hear of fingers. An event goes to the enabled handlers of the node that was hit, or
// else of its nearest ancestor that has any.
namespace engine {

class Node;

/// Positions are on the virtual screen.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the last frame.
    Vec2 delta;
    int finger = 0;
    /// The node that the press hit.
    Handle<Node> target;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the finger lifts; also when another node's drag takes the finger over.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;

    /// The finger went down and up on this node, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Asked as a drag begins; false leaves it to the handlers further up.
    virtual bool TakesDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    /// In each frame in which the finger moved, the first included.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace engine

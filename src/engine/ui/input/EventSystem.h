#pragma once

#include "engine/ui/input/PointerHandlers.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Button;
struct Finger;

/// Turns fingers into pointer events on the canvases. Points are on the virtual screen.
class EventSystem : public Object {
public:
    /// How far a finger moves before it drags, in virtual pixels.
    static constexpr float DragThreshold = 20;

    EventSystem();

    /// The nodes whose graphics receive touches at `point`, the topmost first.
    std::vector<Node*> HitsAt(Vec2 point) const;
    Node* TopHitAt(Vec2 point) const;
    bool IsOverUi(Vec2 point) const { return TopHitAt(point) != nullptr; }

    /// The node that a click on `hit` goes to: itself or an ancestor, if any.
    static Node* ClickTargetOf(Node* hit);
    /// Delivers a click as if a finger had hit `hit` at `point`; false when nothing handles it.
    bool Click(Node& hit, Vec2 point);
    /// The same for whatever is on top at `point`.
    bool ClickAt(Vec2 point);

private:
    /// One finger, from its press to its release.
    struct Pointer {
        PointerEvent event;
        Handle<Node> pressed;
        Handle<Node> clickable;
        Handle<Node> dragged;
        bool leftThreshold = false;
    };

    void DeliverEvents();
    void Press(const Finger& finger);
    void Move(Pointer& pointer);
    void BeginDrag(Pointer& pointer);
    void Release(const Pointer& pointer);

    std::vector<Pointer> _pointers;
};

/// The current world's event system.
EventSystem& Events();

struct ReachableButton {
    Button* button = nullptr;
    /// Where a tap reaches it: its middle, unless that is covered.
    Vec2 point;
};

/// The enabled, interactable buttons that a tap would click now, in drawing order.
std::vector<ReachableButton> ReachableButtons();
/// The texts that are drawn on the screen now, in drawing order; one behind a popup counts.
std::vector<std::string> VisibleTexts();

} // namespace engine

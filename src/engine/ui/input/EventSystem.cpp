/*
 * Hit-tests fingers against the graphics that `CanvasSystem` collects and sends the results to
 * handler components. A press fixes which nodes get the press and the click; movement past the
 * threshold picks a drag target, which cancels the click; the release ends it all. Between frames
 * this lives in `_pointers`, one entry for each finger that went down on a graphic. The same hit
 * tests serve simulated clicks and `ReachableButtons`, so these agree with what a real finger
 * would reach.
 */
#include "engine/ui/input/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/text/Text.h"

#include <algorithm>

namespace engine {
namespace {

using Entry = CanvasSystem::Entry;

std::span<const Entry> AllGraphics() {
    return Service<CanvasSystem>().Collect();
}

// Asks the collected state, the graphic itself and the canvas. A canvas that is not an overlay
// needs a camera, because `IsHit` gets its ray from there.
bool TakesTouches(const Entry& entry) {
    return entry.state.receivesTouches && entry.graphic->ReceivesTouches() &&
           (entry.order.overlay || entry.canvas->ViewCamera());
}

bool IsHit(const Entry& entry, Vec2 point) {
    if (!TakesTouches(entry))
        return false;
    // On an overlay canvas a screen point serves directly as a world position, so no camera is
    // involved.
    const Ray ray = entry.order.overlay ? Ray{Vec3(point, 0)} : entry.canvas->ScreenRay(point);
    const std::optional<Vec2> local = MeetPlane(entry.graphic->GetNode().LocalToWorld(), ray);
    if (!local || !entry.graphic->IsHitAt(*local))
        return false;
    // The clip rectangle is in the canvas's space, not the graphic's, so the ray is met a second
    // time with the canvas's plane.
    const std::optional<Vec2> onCanvas = MeetPlane(entry.canvas->GetNode().LocalToWorld(), ray);
    return !entry.state.clip || (onCanvas && entry.state.clip->Contains(*onCanvas));
}

// Entries are in drawing order, so the search runs from the back: what is drawn last is on top.
Node* TopHit(std::span<const Entry> entries, Vec2 point) {
    const auto top =
        std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) { return IsHit(entry, point); });
    return top == entries.rend() ? nullptr : &top->graphic->GetNode();
}

template <class Handler, class Visitor>
void ForEachHandler(const Node* node, Visitor visit) {
    if (!node)
        return;
    node->ForEach<Component>([&](Component& component) {
        // Handler interfaces do not derive from `Component`, hence the cast across the component's
        // bases.
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled() && !component.IsDestroying())
            visit(*handler);
    });
}

/// The nearest node, from `node` up, with a handler that `accepts`.
template <class Handler, class Test>
Node* FindTarget(Node* node, Test accepts) {
    for (; node; node = node->Parent()) {
        bool found = false;
        // Each handler on the node is asked, even after one has accepted.
        ForEachHandler<Handler>(node, [&](Handler& handler) { found |= accepts(handler); });
        if (found)
            return node;
    }
    return nullptr;
}

template <class Handler>
Node* FindTarget(Node* node) {
    return FindTarget<Handler>(node, [](Handler&) { return true; });
}

// A null node is allowed and gets nothing, so callers pass on targets that may not exist.
template <class Handler>
void Send(const Node* node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    ForEachHandler<Handler>(node,
                            [&](Handler& handler) { CatchAndLog("a pointer event", [&] { (handler.*hook)(event); }); });
}

/// The middle of the button, or else any point of `part` from which a tap gets to it.
std::optional<Vec2> FindTapPoint(std::span<const Entry> entries, const Button& button, const Entry& part) {
    // Runs the full hit test, so a point fails if it is off the screen or if something drawn above
    // it leads to another click target.
    const auto reaches = [&](Vec2 point) {
        return Rect{Vec2(0), ScreenSize()}.Contains(point) &&
               EventSystem::ClickTargetOf(TopHit(entries, point)) == &button.GetNode();
    };
    if (const Vec2 middle = button.GetRect().ScreenCenter(); reaches(middle))
        return middle;

    // Tries a grid of 25 points, the middle of the part first. For a part 200 wide the x offsets
    // from its left edge are 100, 60, 140, 20 and 180.
    constexpr float Fractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    const Rect& rect = part.graphic->GetRect().LocalRect();
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec3 world = part.graphic->GetNode().TransformPoint(Vec3(rect.min + rect.Size() * Vec2(x, y), 0));
            if (const Vec2 point = part.canvas->WorldToScreen(world); reaches(point))
                return point;
        }
    }
    return std::nullopt;
}

bool IsOnScreen(const Entry& entry) {
    const Node& canvasNode = entry.canvas->GetNode();
    Rect rect = entry.graphic->GetRect().LocalRect();
    // A text may be larger than its rectangle, which need have no area.
    rect = Transformed({rect.min - 0.5f, rect.max + 0.5f},
                       canvasNode.WorldToLocal() * entry.graphic->GetNode().LocalToWorld());
    // Without a clip the rectangle is intersected with itself and stays as it is.
    rect = Intersection(rect, entry.state.clip.value_or(rect));
    const Vec2 a = entry.canvas->WorldToScreen(canvasNode.TransformPoint(Vec3(rect.min, 0)));
    const Vec2 b = entry.canvas->WorldToScreen(canvasNode.TransformPoint(Vec3(rect.max, 0)));
    // The first test drops a rectangle that the clip left empty. The corners are sorted for the
    // second, because the way to the screen may swap them.
    return Overlap(rect, rect) && Overlap({glm::min(a, b), glm::max(a, b)}, {Vec2(0), ScreenSize()});
}

} // namespace

EventSystem::EventSystem() {
    World::Current().At(FramePhase::CanvasEvents).Connect(this, &EventSystem::DeliverEvents);
    GetInput().SetUiTest([this](Vec2 point) { return IsOverUi(point); });
}

std::vector<Node*> EventSystem::HitsAt(Vec2 point) const {
    std::vector<Node*> hits;
    for (const Entry& entry : AllGraphics()) {
        if (IsHit(entry, point))
            hits.push_back(&entry.graphic->GetNode());
    }
    // Collected in drawing order, returned topmost first.
    std::ranges::reverse(hits);
    return hits;
}

Node* EventSystem::TopHitAt(Vec2 point) const {
    return TopHit(AllGraphics(), point);
}

Node* EventSystem::ClickTargetOf(Node* hit) {
    return FindTarget<ClickHandler>(hit);
}

bool EventSystem::Click(Node& hit, Vec2 point) {
    const Node* target = ClickTargetOf(&hit);
    Send(target, &ClickHandler::OnPointerClick, {.position = point, .pressPosition = point, .target = &hit});
    return target != nullptr;
}

bool EventSystem::ClickAt(Vec2 point) {
    Node* hit = TopHitAt(point);
    return hit && Click(*hit, point);
}

void EventSystem::DeliverEvents() {
    for (const Finger& finger : GetInput().Fingers()) {
        if (finger.IsFromWheel())
            continue;
        if (finger.pressed) {
            // A new press is not also treated as a movement; that starts with the finger's next
            // frame.
            Press(finger);
            continue;
        }
        const auto pointer =
            std::ranges::find(_pointers, finger.index, [](const Pointer& p) { return p.event.finger; });
        // A finger that went down where there was no graphic has no pointer, so it stays ignored
        // even when it slides onto one.
        if (pointer == _pointers.end())
            continue;
        pointer->event.position = finger.position;
        pointer->event.delta = finger.delta;
        // Comes before the release, so a finger that crosses the threshold in its last frame still
        // begins a drag and does not click.
        if (finger.delta != Vec2(0))
            Move(*pointer);
        if (finger.released) {
            Release(*pointer);
            _pointers.erase(pointer);
        }
    }
}

void EventSystem::Press(const Finger& finger) {
    Node* hit = TopHitAt(finger.position);
    if (!hit)
        return;
    const PointerEvent event{finger.position, finger.position, Vec2(0), finger.index, hit};
    // The two targets are looked up separately and may differ: a node that handles only presses
    // takes the press, while the click goes to an ancestor.
    _pointers.push_back({event, FindTarget<PressHandler>(hit), ClickTargetOf(hit)});
    Send(_pointers.back().pressed, &PressHandler::OnPointerDown, event);
}

void EventSystem::Move(Pointer& pointer) {
    // The distance is measured from the press, not added up, so a finger trembling within 20
    // pixels never starts a drag.
    if (!pointer.leftThreshold && glm::distance(pointer.event.position, pointer.event.pressPosition) >= DragThreshold)
        BeginDrag(pointer);
    // Follows `BeginDrag` in the same frame, so the movement that started the drag is delivered
    // too. Without a drag target it does nothing.
    Send(pointer.dragged, &DragHandler::OnDrag, pointer.event);
}

void EventSystem::BeginDrag(Pointer& pointer) {
    // Set even if no handler takes the drag: they are asked once per press, and the click then
    // stays possible.
    pointer.leftThreshold = true;
    pointer.dragged = FindTarget<DragHandler>(pointer.event.target,
                                              [&](DragHandler& handler) { return handler.TakesDrag(pointer.event); });
    if (!pointer.dragged)
        return;
    pointer.clickable = nullptr;
    // A button inside a scroll view is let go here, and clearing `pressed` keeps `Release` from
    // sending a second up. When the same node has both roles, as a slider does, it stays pressed
    // until the finger lifts.
    if (pointer.pressed != pointer.dragged)
        Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.event);
    Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
}

void EventSystem::Release(const Pointer& pointer) {
    // Decided before any handler runs, since `OnPointerUp` may change what lies under the finger.
    // The null check matters: with no target at either end the comparison alone would hold.
    const bool clicks = pointer.clickable && ClickTargetOf(TopHitAt(pointer.event.position)) == pointer.clickable;
    Send(pointer.pressed, &PressHandler::OnPointerUp, pointer.event);
    if (clicks)
        Send(pointer.clickable, &ClickHandler::OnPointerClick, pointer.event);
    Send(pointer.dragged, &DragHandler::OnEndDrag, pointer.event);
}

EventSystem& Events() {
    return Service<EventSystem>();
}

std::vector<ReachableButton> ReachableButtons() {
    std::vector<ReachableButton> reachable;
    const std::span<const Entry> entries = AllGraphics();
    for (const Entry& entry : entries) {
        const Node* target = TakesTouches(entry) ? EventSystem::ClickTargetOf(&entry.graphic->GetNode()) : nullptr;
        Button* button = target ? target->Get<Button>() : nullptr;
        // Several graphics can lead to one button, such as its background and its label. Each is
        // tried until one yields a point; after that the button is skipped.
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable() ||
            std::ranges::count(reachable, button, &ReachableButton::button) > 0)
            continue;
        if (const std::optional<Vec2> point = FindTapPoint(entries, *button, entry))
            reachable.push_back({button, *point});
    }
    return reachable;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Entry& entry : AllGraphics()) {
        const auto* text = dynamic_cast<const Text*>(entry.graphic);
        // The alphas are multiplied, so a text counts as invisible if either its own colour or its
        // inherited state is fully transparent.
        if (text && !text->GetText().empty() && entry.state.alpha * text->DrawnColor().a > 0 && IsOnScreen(entry))
            texts.push_back(text->GetText());
    }
    return texts;
}

} // namespace engine

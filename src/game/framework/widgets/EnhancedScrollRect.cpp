/*
 * Shares a drag between this list and a drag handler further up. The first finger down is followed
 * and others are ignored; once it passes the threshold, one side is chosen and receives the begin,
 * drag and end events.
 */
#include "game/framework/widgets/EnhancedScrollRect.h"

#include "engine/assets/Registration.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(EnhancedScrollRect);

bool EnhancedScrollRect::TakesDrag(const PointerEvent& /*event*/) const {
    return true;
}

void EnhancedScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (_finger)
        return;
    _finger = event.finger;
    _owner = DragOwner::Undecided;
}

void EnhancedScrollRect::OnDrag(const PointerEvent& event) {
    if (_finger != event.finger)
        return;
    if (_owner == DragOwner::Undecided)
        ChooseOwner(event);
    if (_owner == DragOwner::List)
        ScrollView::OnDrag(event);
    else if (_owner == DragOwner::Pages)
        Pages()->OnDrag(event);
}

void EnhancedScrollRect::OnEndDrag(const PointerEvent& event) {
    if (_finger != event.finger)
        return;
    _finger.reset();
    if (_owner == DragOwner::List)
        ScrollView::OnEndDrag(event);
    else if (_owner == DragOwner::Pages)
        Pages()->OnEndDrag(event);
}

void EnhancedScrollRect::OnDisable() {
    ScrollView::OnDisable();
    // A finger left set would make OnBeginDrag refuse later drags.
    _finger.reset();
}

void EnhancedScrollRect::ChooseOwner(const PointerEvent& event) {
    const Vec2 offset = event.position - event.pressPosition;
    if (glm::length(offset) < _dragThreshold)
        return;
    // With a bias of 2, an offset of (30, 10) goes to the pages, as 30 exceeds 20, and (30, 20) to
    // the list.
    if (std::abs(offset.x) > std::abs(offset.y) * _verticalBias && Pages()) {
        _owner = DragOwner::Pages;
        Pages()->OnBeginDrag(event);
    } else {
        _owner = DragOwner::List;
        ScrollView::OnBeginDrag(event);
    }
}

DragHandler* EnhancedScrollRect::Pages() const {
    // Starting at the parent keeps the search from returning this list itself.
    const Node* parent = GetNode().Parent();
    return parent ? parent->FindInParents<DragHandler>() : nullptr;
}

} // namespace peelbox

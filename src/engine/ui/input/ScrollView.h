#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

/// Lets a finger drag and fling its content within a viewport. The viewport needs a `RectClip` to hide the rest, and an
/// image (which may be transparent) to be dragged by its empty parts.
class ScrollView : public UiElement, public PressHandler, public DragHandler {
public:
    RectTransform* Content() const { return _content; }
    /// The one that content names, or else the view's own rectangle.
    RectTransform& Viewport() const;

    /// (0, 0) shows the content's lower left and (1, 1) its upper right. Setting it ends a fling.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragFinger.has_value(); }

    /// A press catches a fling.
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnPointerUp(const PointerEvent&) override {}
    bool TakesDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    /// The content in the viewport's space, grown to at least the viewport's size.
    Rect ContentBounds() const;
    /// The move that would bring the content back within its limits, after it has moved by `shift`.
    Vec2 Overshoot(Vec2 shift = {}) const;
    void Coast(float seconds);

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    /// Whether the content can be pulled beyond its ends, and about how long it takes to spring back.
    bool _elastic = true;
    float _springSeconds = 0.1f;
    bool _inertia = true;
    /// The part of a fling's speed that is left after a second.
    float _deceleration = 0.135f;
    /// Leaves a drag that starts across the scrolling direction to the handlers above.
    bool _passCrossDrags = false;

    std::optional<int> _dragFinger;
    Vec2 _dragStart;
    Vec2 _contentStart;
    Vec2 _lastPosition;
    Vec2 _velocity;

    ENGINE_FIELDS(ScrollView, UiElement, _content, _viewport, _horizontal, _vertical, _elastic, _springSeconds,
                  _inertia, _deceleration, _passCrossDrags)
};

} // namespace engine

/*
 * Moves a content rectangle within a viewport, by finger or by its own momentum. While a finger
 * drags, `OnDrag` places the content relative to where the drag began and `OnLateUpdate` measures
 * its speed; once the finger is gone, `Coast` spends that speed and springs the content back. Both
 * rely on `Overshoot`, which compares `ContentBounds` with the viewport and ignores axes that do
 * not scroll. These helpers need `_content` to be set, which their callers check first.
 */
#include "engine/ui/input/ScrollView.h"

#include "engine/assets/Registration.h"

namespace engine {
namespace {

/// In units a second; anything slower stops.
constexpr float LeastSpeed = 8;
/// In units; anything nearer is there.
constexpr float LeastOvershoot = 0.25f;
/// How quickly, per second, the fling's speed follows the finger's.
constexpr float SpeedResponse = 20;

/// How far the content follows a finger that pulls it `pull` beyond its end: less and less, and never the whole view.
float Stretch(float pull, float viewSize) {
    constexpr float Give = 0.55f;
    // With a view of 100, a pull of 100 gives 55 / 1.55, about 35; however long the pull, the
    // result stays below 100.
    return viewSize > 0 ? pull * Give / (1 + std::abs(pull) * Give / viewSize) : 0;
}

} // namespace

ENGINE_COMPONENT(ScrollView);

RectTransform& ScrollView::Viewport() const {
    return _viewport ? *_viewport : GetRect();
}

Rect ScrollView::ContentBounds() const {
    const RectTransform& viewport = Viewport();
    // Built from local poses, so that it is exact and also holds while the view is scaled to nothing.
    Mat4 contentToViewport(1);
    for (const Node* node = &_content->GetNode(); node && node != &viewport.GetNode(); node = node->Parent())
        contentToViewport =
            ComposeMatrix(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * contentToViewport;

    const Rect bounds = Transformed(_content->LocalRect(), contentToViewport);
    // Content smaller than the view is padded according to its pivot. At 60 high in a view of 100
    // with its pivot at the top, all 40 go below, so it rests against the upper edge.
    const Vec2 lack = glm::max(viewport.Size() - bounds.Size(), Vec2(0));
    return {bounds.min - lack * _content->Pivot(), bounds.max + lack * (1.0f - _content->Pivot())};
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    const Rect& view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    // Since the bounds are at least as large as the view, at most one of the two terms differs
    // from zero on an axis. A lower edge 10 inside the view gives -10.
    const Vec2 move =
        glm::min(view.min - bounds.min - shift, Vec2(0)) + glm::max(view.max - bounds.max - shift, Vec2(0));
    return move * Vec2(_horizontal, _vertical);
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!_content)
        return {};
    const Rect& view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    const Vec2 range = bounds.Size() - view.Size();
    const Vec2 passed = view.min - bounds.min;
    // Content 300 high in a view of 100, with 50 hidden below, gives 50 / 200 = 0.25. Content that
    // fits has no range to divide by and reports 0.
    return {range.x > LeastOvershoot ? passed.x / range.x : 0, range.y > LeastOvershoot ? passed.y / range.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopMovement();
    if (!_content)
        return;
    // Done before measuring, because the bounds below depend on the content's size.
    RebuildLayout(_content->GetNode());
    const Rect& view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    const Vec2 move = view.min - (bounds.Size() - view.Size()) * position - bounds.min;
    _content->SetAnchoredPosition(_content->AnchoredPosition() + move * Vec2(_horizontal, _vertical));
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // The larger movement decides the axis. A finger that moved (30, 5) over a view that scrolls
    // only vertically is declined when cross drags are passed on.
    return _content && (!_passCrossDrags || Scrolls(moved.x > moved.y ? 0 : 1));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Takes the point before this frame's movement, so the content does not jump by the distance
    // covered before the drag was recognised.
    const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position - event.delta);
    // While one finger drags, a second one is ignored.
    if (_dragFinger || !_content || !point)
        return;
    _dragFinger = event.finger;
    _dragStart = *point;
    _contentStart = _lastPosition = _content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position);
    if (_dragFinger != event.finger || !_content || !point)
        return;
    const Vec2 wanted = _contentStart + (*point - _dragStart) * Vec2(_horizontal, _vertical);
    // `wanted + back` is the position held at the limit; an elastic view then adds a damped part
    // of the pull that was cut off.
    const Vec2 back = Overshoot(wanted - _content->AnchoredPosition());
    const Vec2 view = Viewport().Size();
    const Vec2 stretch = _elastic ? Vec2(Stretch(-back.x, view.x), Stretch(-back.y, view.y)) : Vec2(0);
    _content->SetAnchoredPosition(wanted + back + stretch);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_dragFinger == event.finger)
        _dragFinger.reset();
}

void ScrollView::OnDisable() {
    _dragFinger.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    // Unscaled time keeps the view moving when game time is slowed or stopped.
    const float seconds = Time().unscaledDelta;
    if (!_content || seconds <= 0)
        return;
    if (!_dragFinger) {
        Coast(seconds);
    } else if (_inertia) {
        const Vec2 position = _content->AnchoredPosition();
        // Blending smooths out uneven frames: at 60 frames a second each counts for a third. A
        // finger that rests before lifting lets the speed fade, so no fling follows.
        _velocity =
            Lerp(_velocity, (position - std::exchange(_lastPosition, position)) / seconds, seconds * SpeedResponse);
    }
}

void ScrollView::Coast(float seconds) {
    const Vec2 back = Overshoot();
    Vec2 move(0);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = _velocity[axis];
        if (_elastic && std::abs(back[axis]) > LeastOvershoot) {
            // One exact step of a critically damped spring.
            const float stiffness = 2 / std::max(_springSeconds, 1e-3f);
            // The content's offset from its limit is `-back`. The formula works for any step
            // length, so a long frame does not make the spring overshoot wildly.
            const float decay = std::exp(-stiffness * seconds);
            const float drive = (speed - stiffness * back[axis]) * seconds;
            move[axis] = back[axis] + (drive - back[axis]) * decay;
            speed = (speed - stiffness * drive) * decay;
        } else {
            // Raising to the power of the time makes the slowdown independent of the frame rate.
            speed = std::abs(speed) < LeastSpeed ? 0 : speed * std::pow(_deceleration, seconds);
            move[axis] = speed * seconds;
        }
    }

    if (!_elastic) {
        // Without elasticity the move is cut off exactly at the limit, and only the blocked axis
        // loses its speed.
        const Vec2 blocked = Overshoot(move);
        _velocity *= Vec2(blocked.x == 0, blocked.y == 0);
        move += blocked;
    }
    _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
}

} // namespace engine

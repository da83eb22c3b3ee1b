/*
 * Works out where a scroll view has to stand for a point to be in the middle, and moves it there
 * over several frames. An item's centre is first turned into a point of the content's space, and
 * both focusing routines end in the same even scroll.
 */
#include "game/framework/widgets/ScrollViewFocusFunctions.h"

#include "engine/scene/World.h"
#include "engine/ui/input/ScrollView.h"

namespace peelbox {

using namespace engine;

namespace {

constexpr float FocusSpeed = 2;

} // namespace

Vec2 CalculateFocusedScrollPosition(const ScrollView& view, Vec2 focusPoint) {
    const RectTransform* content = view.Content();
    if (!content)
        return Vec2(0);
    const Vec2 viewSize = view.Viewport().Size();
    const Vec2 travel = content->Size() - viewSize;
    // How far the view's corner must lie from the content's. With content 1000 long, a pivot of
    // 0.5, a view of 400 and a focus at 100, it is 100 + 500 - 200 = 400; the travel is 600, so
    // the position is 0.67.
    const Vec2 fromCorner = focusPoint + content->Size() * content->Pivot() - viewSize * 0.5f;
    const auto along = [&](int axis) { return travel[axis] > 0 ? Clamp01(fromCorner[axis] / travel[axis]) : 0.5f; };
    return {along(0), along(1)};
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& view, const RectTransform& item) {
    if (!view.Content())
        return Vec2(0);
    return CalculateFocusedScrollPosition(view, view.Content()->GetNode().InverseTransformPoint(item.WorldCenter()));
}

Routine LerpToScrollPositionAsync(Handle<ScrollView> view, Vec2 target, float speed) {
    const Vec2 start = view ? view->NormalizedPosition() : target;
    // The view may be destroyed between frames, so it is checked before each step. `speed` must be
    // above zero for the scroll to finish.
    for (float t = 0; t < 1 && view;) {
        t += speed * Time().delta;
        view->SetNormalizedPosition(Lerp(start, target, t));
        co_await NextFrame();
    }
}

Routine FocusAtPointAsync(Handle<ScrollView> view, Vec2 focusPoint, float speed) {
    if (view)
        co_await LerpToScrollPositionAsync(view, CalculateFocusedScrollPosition(*view, focusPoint), speed);
}

Routine FocusOnItemAsync(Handle<ScrollView> view, Handle<const RectTransform> item, float speed, bool reloadCanvas) {
    // Sizes and positions are read just below, so the layouts must be current by then.
    if (reloadCanvas)
        RebuildCanvases();
    if (view && item)
        co_await LerpToScrollPositionAsync(view, CalculateFocusedScrollPosition(*view, *item), speed);
}

void FocusOnItem(ScrollView* view, const RectTransform* item) {
    if (view && item)
        StartRoutine(view, FocusOnItemAsync(view, item, FocusSpeed, /*reloadCanvas=*/true));
}

} // namespace peelbox

#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

namespace engine {
class RectTransform;
class ScrollView;
} // namespace engine

namespace peelbox {

/// The normalised position that brings a point of the content's own space as near to the middle as it can get; 0.5 on
/// an axis on which the content fits.
engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& view, engine::Vec2 focusPoint);
/// The same for the middle of an item within the content.
engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& view, const engine::RectTransform& item);

/// Scrolls evenly to a normalised position, in 1 / `speed` seconds of game time. Start it, or await it.
engine::Routine LerpToScrollPositionAsync(engine::Handle<engine::ScrollView> view, engine::Vec2 target, float speed);
/// The same, to where the point or the item is in the middle. `reloadCanvas` brings the layouts up to date first.
engine::Routine FocusAtPointAsync(engine::Handle<engine::ScrollView> view, engine::Vec2 focusPoint, float speed);
engine::Routine FocusOnItemAsync(engine::Handle<engine::ScrollView> view,
                                 engine::Handle<const engine::RectTransform> item, float speed,
                                 bool reloadCanvas = false);

/// Brings the layouts up to date and scrolls the item to the middle in half a second. Either may be missing.
void FocusOnItem(engine::ScrollView* view, const engine::RectTransform* item);

} // namespace peelbox

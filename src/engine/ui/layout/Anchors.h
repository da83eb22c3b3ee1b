#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Data;

/// Distances inward from a rectangle's sides. Written as [left, top, right, bottom], or one number for all four.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 LowerLeft() const { return {left, bottom}; }
    Vec2 UpperRight() const { return {right, top}; }
    Vec2 Total() const { return LowerLeft() + UpperRight(); }
    Rect Shrink(const Rect& rect) const { return {rect.min + LowerLeft(), rect.max - UpperRight()}; }
    bool operator==(const Insets&) const = default;
};

/// A point of a rectangle, from (0, 0) at the lower left to (1, 1). Written as [x, y] or by name: "center", "top",
/// "bottom", "left", "right", "top-left", "top-right", "bottom-left", "bottom-right".
struct Alignment {
    Vec2 point{0.5f};
};

/// The part of its parent that a rectangle hangs on, in fractions. Written as an `Alignment`, or as "fill",
/// "top-stretch", "middle-stretch", "bottom-stretch" (full width), "left-stretch", "center-stretch", "right-stretch"
/// (full height).
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;
};

void Read(const Data& data, Insets& insets);
void Read(const Data& data, Alignment& alignment);
void Read(const Data& data, Anchors& anchors);

} // namespace engine

#pragma once

#include "engine/animation/Animatable.h"
#include "engine/scene/Node.h"
#include "engine/ui/layout/Anchors.h"

#include <array>
#include <optional>

namespace engine {

/// Gives its node a rectangle that follows the parent's. The node's position is the pivot's, so world, local and
/// anchored position are three views of one thing: set any, and the others agree at once, on inactive nodes too.
class RectTransform final : public Component, public Animatable {
public:
    const Anchors& GetAnchors() const { return _anchors; }
    /// These three keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(const Anchors& anchors);
    void SetAnchor(Vec2 point) { SetAnchors({point, point}); }
    void SetPivot(Vec2 pivot);
    Vec2 Pivot() const { return _pivotPoint; }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size less the span between the anchors; the size itself on an axis that does not stretch.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return _rect.Size(); }
    /// The real size, whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivotPoint; }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    /// Covers the parent, less `insets`.
    void Fill(const Insets& insets = {});

    /// In the node's own space, whose origin is the pivot.
    const Rect& LocalRect() const { return _rect; }
    Vec3 WorldCenter() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

    /// The middle on the virtual screen, through the camera of the canvas above, if that has one.
    Vec2 ScreenCenter() const;
    /// Where a point of the screen meets this rectangle's plane, in the node's own space.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Sets the size on each axis for which content gave neither a size nor stretching anchors.
    void SuggestSize(Vec2 size);

    /// "anchoredPosition", "size", "width" and "height".
    Setter BindProperty(std::string_view name) override;

private:
    friend RectTransform& RectOf(Node& node);

    void OnCreate() override;
    void OnParentChanged() override;

    /// Turns the fields into the placement, once.
    void Resolve();
    void Place(Vec2 anchoredPosition);
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    static void PlaceChildren(const Node& node);

    Anchors _anchors;
    Vec2 _pivotPoint{0.5f};
    Vec2 _sizeDelta{100};
    Rect _rect{Vec2(-50), Vec2(50)};
    /// The anchored position as last set, and the local position that it gave; a move of the node shows against that.
    Vec2 _placedAnchored;
    Vec2 _placedLocal;
    Handle<Node> _placedUnder;
    bool _resolved = false;

    // What content gives. It is only read at creation, so that overriding one field leaves the others as they were.
    Anchors _anchor;
    std::optional<Vec2> _anchorMin;
    std::optional<Vec2> _anchorMax;
    Alignment _pivot;
    std::optional<Vec2> _position;
    /// These three count on an axis that does not stretch, and the inset on one that does.
    std::optional<Vec2> _size;
    std::optional<float> _width;
    std::optional<float> _height;
    Insets _inset;

    ENGINE_FIELDS(RectTransform, Component, _anchor, _anchorMin, _anchorMax, _pivot, _position, _size, _width, _height,
                  _inset)
};

/// The node's rectangle. A node that has none gets one that fills its parent.
RectTransform& RectOf(Node& node);

/// Where a line meets the XY plane of a space, in that space; nothing when it is seen edge-on or scaled to nothing.
std::optional<Vec2> MeetPlane(const Mat4& localToWorld, const Ray& ray);
/// The upright rectangle around `rect` after `matrix`.
Rect Transformed(const Rect& rect, const Mat4& matrix);
/// What two rectangles have in common; where that is nothing, it has no area.
Rect Intersection(const Rect& a, const Rect& b);
bool Overlap(const Rect& a, const Rect& b);

} // namespace engine

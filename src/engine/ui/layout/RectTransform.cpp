/*
 * Keeps each rectangle in step with the nearest one above it. `Resolve` turns the fields into
 * anchors, pivot and size delta once; after that, changes go through `Place`, which computes the
 * local position and the rectangle and passes a changed rectangle on to the children. A direct
 * move of the node is not recorded, but shows as the difference from the last placed local
 * position. The functions at the end do the plane and rectangle geometry for this.
 */
#include "engine/ui/layout/RectTransform.h"

#include "engine/assets/Registration.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_COMPONENT(RectTransform);

void RectTransform::OnCreate() {
    Resolve();
}

void RectTransform::Resolve() {
    if (std::exchange(_resolved, true))
        return;
    // A corner given by itself overrides that corner of the common anchor. Width and height
    // override the size in the same way: [200, 50] with a width of 300 becomes 300 by 50.
    _anchors = {_anchorMin.value_or(_anchor.min), _anchorMax.value_or(_anchor.max)};
    _pivotPoint = _pivot.point;
    _sizeDelta = _size.value_or(_sizeDelta);
    _sizeDelta = {_width.value_or(_sizeDelta.x), _height.value_or(_sizeDelta.y)};

    Vec2 position = _position.value_or(GetNode().LocalPosition());
    for (int axis = 0; axis < 2; ++axis) {
        if (!_anchors.Stretches(axis))
            continue;
        // Insets of 10 on the left and 30 on the right give a size delta of -40. With the pivot in
        // the middle the position moves by 10 - 20 = -10, which puts the edges 10 and 30 inside
        // the anchors.
        _sizeDelta[axis] = -_inset.Total()[axis];
        position[axis] += _inset.LowerLeft()[axis] + _sizeDelta[axis] * _pivotPoint[axis];
    }
    Place(position);
    // `Place` reaches the children only if the rectangle differs from the default 100 by 100.
    // Children placed before this component existed followed a rectangle further up and must be
    // placed anew in any case.
    PlaceChildren(GetNode());
}

void RectTransform::OnParentChanged() {
    const Vec2 local = GetNode().LocalPosition();
    // A node that kept its place in the world comes with a new local position; any other keeps its anchored one.
    if (GetNode().Parent() != _placedUnder && local != _placedLocal)
        Place(local - AnchorPoint(ParentRect()));
    else
        Place(AnchoredPosition());
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    RectTransform* above = parent ? parent->FindInParents<RectTransform>() : nullptr;
    if (!above)
        return {};
    // Until it is resolved, the rectangle above holds only defaults. The call climbs on through
    // `Place`, so the topmost rectangle is settled first.
    above->Resolve();
    return above->_rect;
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot also picks the point between stretched anchors: in a parent from (0, 0) to (200,
    // 100), filling anchors and a middle pivot give (100, 50).
    return parent.min + parent.Size() * (_anchors.min + (_anchors.max - _anchors.min) * _pivotPoint);
}

void RectTransform::Place(Vec2 anchoredPosition) {
    Node& node = GetNode();
    const Rect parent = ParentRect();
    _placedAnchored = anchoredPosition;
    _placedLocal = AnchorPoint(parent) + anchoredPosition;
    _placedUnder = node.Parent();
    node.SetLocalPosition(Vec3(_placedLocal, node.LocalPosition().z));

    // With a parent width of 200, anchors from 0 to 1 and a delta of -40, the width is 160, and a
    // middle pivot puts the sides at -80 and 80.
    const Vec2 size = parent.Size() * (_anchors.max - _anchors.min) + _sizeDelta;
    const Rect rect{-size * _pivotPoint, size * (1.0f - _pivotPoint)};
    // Children depend on this rectangle in local space, not on where the node is. A mere move
    // therefore ends here, and so does the walk down the tree.
    if (std::exchange(_rect, rect) != rect)
        PlaceChildren(node);
}

void RectTransform::PlaceChildren(const Node& node) {
    for (const Node* child : node.Children()) {
        auto* rect = child->Get<RectTransform>();
        if (!rect)
            PlaceChildren(*child);
        else if (rect->_resolved && rect->_placedUnder == &node)
            rect->Place(rect->AnchoredPosition());
    }
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    Resolve();
    if (std::exchange(_anchors, anchors) != anchors)
        Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    Resolve();
    _pivotPoint = pivot;
    Place(AnchoredPosition());
}

Vec2 RectTransform::AnchoredPosition() const {
    // Placed at anchored 10 and local 110, a node since moved to local 130 reports 30.
    return _placedAnchored + (Vec2(GetNode().LocalPosition()) - _placedLocal);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Resolve();
    // Compared with the current value, not the last one set, so that setting the old position
    // again undoes a direct move of the node.
    if (position != AnchoredPosition())
        Place(position);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Resolve();
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta)
        Place(AnchoredPosition());
}

void RectTransform::SetSize(Vec2 size) {
    Resolve();
    // For a size of 150 between anchors that span 200, the delta is -50.
    SetSizeDelta(_anchors.min == _anchors.max ? size : size - ParentRect().Size() * (_anchors.max - _anchors.min));
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Resolve();
    // Set directly, because size and position change together and one `Place` serves both.
    _sizeDelta = max - min;
    Place(min + _sizeDelta * _pivotPoint);
}

void RectTransform::Fill(const Insets& insets) {
    SetAnchors({Vec2(0), Vec2(1)});
    // Insets count inward but offsets count to the right and up, so the upper right ones change
    // sign.
    SetOffsets(insets.LowerLeft(), -insets.UpperRight());
}

void RectTransform::SuggestSize(Vec2 size) {
    Resolve();
    if (_size)
        return;
    SetSizeDelta({_width || _anchors.Stretches(0) ? _sizeDelta.x : size.x,
                  _height || _anchors.Stretches(1) ? _sizeDelta.y : size.y});
}

Vec3 RectTransform::WorldCenter() const {
    return GetNode().TransformPoint(Vec3(_rect.Center(), 0));
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return GetNode().TransformPoint({x, y, 0}); };
    return {corner(_rect.min.x, _rect.min.y), corner(_rect.min.x, _rect.max.y), corner(_rect.max.x, _rect.max.y),
            corner(_rect.max.x, _rect.min.y)};
}

Vec2 RectTransform::ScreenCenter() const {
    const Canvas* canvas = GetNode().FindInParents<Canvas>();
    // Without a canvas, world units are taken as screen units, here and in `ScreenToLocal`.
    return canvas ? canvas->WorldToScreen(WorldCenter()) : Vec2(WorldCenter());
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = GetNode().FindInParents<Canvas>();
    return MeetPlane(GetNode().LocalToWorld(), canvas ? canvas->ScreenRay(screenPoint) : Ray{Vec3(screenPoint, 0)});
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && _rect.Contains(*local);
}

// The setters hold a bare pointer to this component and must not outlive it. An unknown name gives
// an empty setter.
Animatable::Setter RectTransform::BindProperty(std::string_view name) {
    if (name == "anchoredPosition")
        return [this](const Vec4& value) { SetAnchoredPosition(value); };
    if (name == "size")
        return [this](const Vec4& value) { SetSize(value); };
    if (name == "width")
        return [this](const Vec4& value) { SetWidth(value.x); };
    if (name == "height")
        return [this](const Vec4& value) { SetHeight(value.x); };
    return nullptr;
}

RectTransform& RectOf(Node& node) {
    if (auto* existing = node.Get<RectTransform>()) {
        existing->Resolve();
        return *existing;
    }
    // The anchor must be given in the initialiser, since `Resolve` reads the fields only once.
    return node.Add<RectTransform>([](RectTransform& rect) { rect._anchor = {Vec2(0), Vec2(1)}; });
}

std::optional<Vec2> MeetPlane(const Mat4& localToWorld, const Ray& ray) {
    const Vec3 right = localToWorld[0];
    const Vec3 up = localToWorld[1];
    // Solves origin + t * direction = position + x * right + y * up by Cramer's rule, with this
    // triple product as the determinant. It nears zero when the ray runs along the plane or an
    // axis has no length. The sign of t is not checked, so points behind the origin count too.
    const float facing = glm::dot(glm::cross(right, up), ray.direction);
    if (std::abs(facing) < 1e-12f)
        return std::nullopt;
    const Vec3 toRay = ray.origin - Vec3(localToWorld[3]);
    return Vec2(glm::dot(glm::cross(toRay, up), ray.direction), glm::dot(glm::cross(right, toRay), ray.direction)) /
           facing;
}

Rect Transformed(const Rect& rect, const Mat4& matrix) {
    const Vec2 center = TransformPoint(matrix, Vec3(rect.Center(), 0));
    // Adding the absolute share of each axis finds the extent without transforming corners: 200 by
    // 100 turned by 90 degrees gives half sizes of 50 and 100.
    const Vec2 half = (glm::abs(Vec2(matrix[0]) * rect.Width()) + glm::abs(Vec2(matrix[1]) * rect.Height())) * 0.5f;
    return {center - half, center + half};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // For spans 0 to 10 and 20 to 30 the upper end is raised from 10 to 20, so the width is 0 and
    // not negative. Rectangles that only touch thus do not overlap.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = Intersection(a, b);
    return common.Width() > 0 && common.Height() > 0;
}

} // namespace engine

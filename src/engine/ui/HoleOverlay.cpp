/*
 * Paints a rectangle of colour around up to two round holes and lets touches through them.
 * CircleOf turns each followed node into a circle in local space, afresh for each hit test and
 * each paint, so a hole moves with its node. Paint drops a hole that lies inside the other and
 * gives each remaining one to PaintAround, which covers the rectangle outside it, or only its own
 * share when there are two.
 */
#include "engine/ui/HoleOverlay.h"

#include "engine/assets/Registration.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

namespace engine {
namespace {

constexpr int Segments = 48;

Vec2 ScreenPointOf(const Node& node) {
    if (const auto* canvas = node.FindInParents<Canvas>())
        return canvas->WorldToScreen(node.Position());
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(node.Position()) : node.Position();
}

// The remainder makes spoke 48 the very same point as spoke 0, so the ring closes without a gap.
Vec2 Spoke(int index) {
    const float angle = static_cast<float>(index % Segments) * 2 * Pi / Segments;
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

ENGINE_COMPONENT(HoleOverlay);

void HoleOverlay::SetHoles(Node* first, Node* second) {
    _hole = first;
    _secondHole = second;
}

std::optional<HoleOverlay::Circle> HoleOverlay::CircleOf(const Node* hole, float radius) const {
    if (!hole || !hole->IsActiveInScene() || radius * hole->LocalScale().x <= 0)
        return std::nullopt;
    const std::optional<Vec2> center = GetRect().ScreenToLocal(ScreenPointOf(*hole));
    return center ? std::optional(Circle{*center, radius * hole->LocalScale().x}) : std::nullopt;
}

bool HoleOverlay::IsHitAt(Vec2 point) const {
    for (const std::optional<Circle>& hole : {CircleOf(_hole, _radius), CircleOf(_secondHole, _secondRadius)}) {
        // The whole radius lets touches through, including the soft rim where some colour already
        // shows.
        if (hole && glm::distance(point, hole->center) < hole->radius)
            return false;
    }
    return Graphic::IsHitAt(point);
}

void HoleOverlay::Paint(CanvasPainter& painter) {
    std::optional<Circle> first = CircleOf(_hole, _radius);
    std::optional<Circle> second = CircleOf(_secondHole, _secondRadius);
    // With radii of 120 and 50 and centres 60 apart, 60 <= 70, so the smaller hole is dropped.
    // Holes with one centre meet this test too, which keeps PaintAround from dividing by a zero
    // distance.
    if (first && second && glm::distance(first->center, second->center) <= std::abs(first->radius - second->radius))
        (first->radius < second->radius ? first : second).reset();

    if (first)
        PaintAround(painter, *first, second);
    if (second)
        PaintAround(painter, *second, first);
    if (!first && !second)
        painter.Quad(GetRect().LocalRect(), painter.RegionOf(nullptr));
}

void HoleOverlay::PaintAround(CanvasPainter& painter, const Circle& hole, const std::optional<Circle>& other) const {
    const Rect& rect = GetRect().LocalRect();
    // The cuts made around the first hole would otherwise still limit the second.
    painter.ClearCuts();
    painter.CutTo(rect);
    if (other) {
        // Each hole paints its own side of the line through the points where the two circles cross, or would.
        const Vec2 apart = other->center - hole.center;
        // For radii of 100 and 60 with centres 100 apart, this hole gets 0.5 + 6400 / 20000 = 0.82
        // of the way and the other, by the same sum, 0.18. The two shares add up to 1, so the
        // sides meet in one line and nothing is painted twice.
        const float share =
            0.5f + (hole.radius * hole.radius - other->radius * other->radius) / (2 * LengthSquared(apart));
        painter.Cut(hole.center + apart * share, -apart);
    }

    const AtlasRegion& white = painter.RegionOf(nullptr);
    const auto corner = [&](int spoke, float radius, float alpha) {
        return CanvasPainter::Corner{hole.center + Spoke(spoke) * radius, white.uv.Center(), White.WithAlpha(alpha)};
    };
    const float clear = hole.radius * (1 - _softness);
    // No corner is farther from the hole than the distance to the middle plus half the diagonal.
    // The whole diagonal leaves room for the flat sides between spokes, and the cut to the
    // rectangle removes the excess.
    const float far = hole.radius + glm::distance(hole.center, rect.Center()) + glm::length(rect.Size());
    for (int i = 0; i < Segments; ++i) {
        const CanvasPainter::Corner rim = corner(i, hole.radius, 1);
        const CanvasPainter::Corner nextRim = corner(i + 1, hole.radius, 1);
        // Colour fades in across this inner band: at a radius of 120 and a softness of 0.12, from
        // nothing at 105.6 to full at 120. The next polygon carries it on outwards at full
        // strength.
        painter.Polygon(std::array{corner(i, clear, 0), rim, nextRim, corner(i + 1, clear, 0)}, white.texture);
        painter.Polygon(std::array{rim, corner(i, far, 1), corner(i + 1, far, 1), nextRim}, white.texture);
    }
}

} // namespace engine

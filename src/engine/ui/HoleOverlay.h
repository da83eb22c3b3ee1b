#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Covers its rectangle with its colour, but for two round holes. Each hole follows a node, which may be anywhere: it
/// lies where that node is on the screen, grows with its local X scale, and is closed while the node is inactive.
class HoleOverlay : public Graphic {
public:
    void SetHoles(Node* first, Node* second);

    /// Touches pass through the holes.
    bool IsHitAt(Vec2 point) const override;
    void Paint(CanvasPainter& painter) override;

private:
    struct Circle {
        Vec2 center;
        float radius = 0;
    };

    std::optional<Circle> CircleOf(const Node* hole, float radius) const;
    void PaintAround(CanvasPainter& painter, const Circle& hole, const std::optional<Circle>& other) const;

    Handle<Node> _hole;
    Handle<Node> _secondHole;
    /// In canvas units, at a scale of 1.
    float _radius = 120;
    float _secondRadius = 120;
    /// The part of the radius over which the colour fades in.
    float _softness = 0.12f;

    ENGINE_FIELDS(HoleOverlay, Graphic, _hole, _secondHole, _radius, _secondRadius, _softness)
};

} // namespace engine

#pragma once

#include "leveltool/shapes/Polygon.h"
#include "leveltool/shapes/Surface.h"

namespace peelbox::leveltool {

/// The radius of an ordinary edge.
constexpr float Bevel = 0.05f;

/// A place and an orientation, which may be a mirror image.
struct Placement {
    Basis basis{1};
    Vec3 origin{};

    Vec3 Apply(Vec3 point) const { return basis * point + origin; }
    Vec3 Undo(Vec3 point) const { return (point - origin) * basis; }
    Placement operator*(const Placement& inner) const { return {basis * inner.basis, Apply(inner.origin)}; }
};

/// Every shape is an outline that is pushed along an axis or spun round one, and then stretched.
struct Form {
    enum class Sweep {
        AlongZ,
        AlongY,
        /// Round Y. The outline is the whole section through the axis.
        Spun,
    };

    Sweep sweep = Sweep::AlongZ;
    Polygon outline;
    /// How far a pushed outline travels.
    float depth = 0;
    float rounding = Bevel;
    Vec3 stretch{1};
    /// Width and depth at the top, as shares of those at the bottom.
    Vec2 taper{1};
};

/// How far a point lies outside something (negative inside), and the direction in which that grows.
/// Exact close to the surface, an estimate further away.
struct Reading {
    float distance = Far;
    Vec3 normal{0, 1, 0};
};

/// A form at its place in the model: both a surface to draw and a volume to measure against.
class Solid {
public:
    Solid(Form form, const Placement& placement, Vec3 colour);

    /// Takes away what lies outside the plane, and closes the wound with a bevelled face.
    void Cut(const Plane& plane);
    void Shade(float brightness);

    /// Measures as if bevels were sharp, so that a tape spans the groove between two parts instead of diving in.
    Reading ReadEnvelope(Vec3 point) const;
    /// Measures against the surface as it is drawn.
    float Distance(Vec3 point) const;

    const Surface& Skin() const { return _skin; }
    const Bounds& Box() const { return _bounds; }
    const Basis& Axes() const { return _placement.basis; }

private:
    /// The form less a rounding, which measuring adds back.
    struct Core {
        Polygon outline;
        float rounding = 0;
    };

    Reading Read(const Core& core, Vec3 point) const;
    Reading ReadForm(const Core& core, Vec3 point) const;
    Vec3 ScaleAt(float height) const;
    /// The normal of the stretched and tapered form; its length tells how distances have changed.
    Vec3 Bend(Vec3 point, Vec3 normal) const;

    Form _form;
    Placement _placement;
    Vec3 _colour;
    float _bottom = 0;
    float _height = 0;
    Core _envelope;
    Core _drawn;
    std::vector<Plane> _cuts;
    Surface _skin;
    Bounds _bounds;
};

/// The white surface of a form, before it is stretched and tapered.
Surface SweepForm(const Form& form);
/// Darkens a board colour as an edge does.
Vec3 Creased(Vec3 colour);

} // namespace peelbox::leveltool

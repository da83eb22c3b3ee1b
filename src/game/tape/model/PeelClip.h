#pragma once

#include "engine/render/Mesh.h"

#include <array>

// Cuts away the part of a tape's mesh that has been peeled.
namespace peelbox {

/// One corner with all its attributes.
struct PeelVertex {
    engine::Vec3 position{0};
    engine::Vec3 normal = engine::Up;
    engine::Vec4 tangent{1, 0, 0, 1};
    engine::Color color;
    engine::Vec2 uv0{0};
    engine::Vec2 uv2{0};

    /// Attributes that the mesh lacks keep their defaults.
    static PeelVertex Create(const engine::MeshData& mesh, std::uint32_t index);
    /// The point between `a` and `b` whose length coordinate is `boundary`.
    static PeelVertex LerpToBoundary(const PeelVertex& a, const PeelVertex& b, float boundary);

    /// 0 at the tape's start, 1 at its end.
    float Longitudinal() const { return uv2.y; }
    bool IsVisible(float clipValue, bool fromEnd) const;
};

/// What is left of a triangle: 0, 3 or 4 corners, in its winding.
struct PeelPolygon {
    std::array<PeelVertex, 4> corners;
    std::uint32_t count = 0;
};

PeelPolygon ClipTriangleByPeel(const PeelVertex& a, const PeelVertex& b, const PeelVertex& c, float clipValue,
                               bool fromEnd);

/// Refills `target`, whose memory is used again, with what is left of `source` at that progress.
void BuildRuntimePeelMesh(const engine::MeshData& source, engine::MeshData& target, float progress01, bool fromEnd);

/// There is a triangle, and three different positions.
bool IsValidCollisionMesh(const engine::MeshData& mesh);

} // namespace peelbox

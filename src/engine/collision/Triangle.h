#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine {

/// Its front is where `Normal` points.
struct Triangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;

    /// Of unit length; zero for a triangle without area.
    Vec3 Normal() const;
    Triangle Transformed(const Mat4& matrix) const;
    Vec3 ClosestPoint(const Vec3& point) const;

    /// How many times `direction` lies between `origin` and the front. A ray from behind passes through.
    std::optional<float> CastRay(const Vec3& origin, const Vec3& direction) const;
    /// How far a sphere travels along `path` until it touches either side; 0 when it does so from the start.
    std::optional<float> SweepSphere(const Ray& path, float radius) const;
};

} // namespace engine

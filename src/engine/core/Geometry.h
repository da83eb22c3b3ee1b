#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace engine {

/// An upright rectangle; `min` is its lower left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. The default is empty and grows around what is added to it.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    /// `index` is 0 to 7.
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }

    void Add(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one's eight corners after `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        Bounds result;
        for (int corner = 0; corner < 8 && !IsEmpty(); ++corner)
            result.Add(TransformPoint(matrix, Corner(corner)));
        return result;
    }
};

struct Ray {
    Vec3 origin;
    /// Of unit length.
    Vec3 direction = Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace engine

#pragma once

#include "engine/core/Math.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

template <length_t Length>
void PrintTo(const vec<Length, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < Length; ++i)
        *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

} // namespace glm

/// Matches a vector within a thousandth of `expected`.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

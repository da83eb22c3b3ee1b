#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <utility>

namespace engine {

/// The same seed gives the same numbers on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// `end` is excluded; an empty range gives `first`.
    int Range(int first, int end);
    float Range(float low, float high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// The list must not be empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(list.size()))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t _state;
};

} // namespace engine

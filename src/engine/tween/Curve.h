#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace engine {

class Data;

/// A value of up to four numbers that changes over time. It is written as a list of keys in order of time, each
/// [time, value] or [time, value, ease]; a value is a number, a list of numbers, true, false or a colour.
struct Curve {
    struct Key {
        float time = 0;
        /// One number is repeated four times, and a short list is filled up with ones.
        Vec4 value;
        /// Shapes the way from the previous key to this one.
        Ease ease = Ease::Linear;
    };

    std::vector<Key> keys;

    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// Holds the first and last values outside the keys; zero when there are none.
    Vec4 Sample(float time) const;
    float Evaluate(float time) const { return Sample(time).x; }
};

void Read(const Data& data, Curve& curve);

} // namespace engine

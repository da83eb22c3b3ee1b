/*
 * Reads curves from data and samples them by time, easing between neighbouring keys; `Sample`
 * relies on the ascending order that `Read` enforces.
 */
#include "engine/tween/Curve.h"

#include "engine/core/Fields.h"

#include <algorithm>

namespace engine {
namespace {

Vec4 ReadKeyValue(const Data& data) {
    if (data.IsNumber())
        return Vec4(data.As<float>());
    if (data.IsString()) {
        const auto color = data.As<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    if (!data.IsArray())
        return Vec4(data.AsBool() ? 1 : 0);

    auto numbers = data.As<std::vector<float>>();
    if (numbers.empty() || numbers.size() > 4)
        data.Fail("expected one to four numbers");
    // [0.5, 0.2] becomes (0.5, 0.2, 1, 1), and [0.5] becomes (0.5, 1, 1, 1), unlike the bare
    // number 0.5, which fills all four.
    numbers.resize(4, 1);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

Vec4 Curve::Sample(float time) const {
    if (keys.empty())
        return Vec4(0);
    // Finds the first key later than `time`: with keys at 0 and 2, time 0.5 lies a quarter of the
    // way, eased by the key at 2.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    return LerpUnclamped(last.value, next->value,
                         engine::Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

void Read(const Data& data, Curve& curve) {
    curve.keys.clear();
    for (const Data& key : data.Items()) {
        const std::vector<Data> parts = key.Items();
        if (parts.size() != 2 && parts.size() != 3)
            key.Fail("expected [time, value] or [time, value, ease]");
        const auto time = parts[0].As<float>();
        // `EndTime` is 0 with no keys, so a negative first time fails; equal times pass and make a
        // jump.
        if (time < curve.EndTime())
            key.Fail("keys must be in order of time, from 0");
        curve.keys.push_back({time, ReadKeyValue(parts[1]), parts.size() == 3 ? parts[2].As<Ease>() : Ease::Linear});
    }
}

} // namespace engine

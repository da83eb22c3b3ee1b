/*
 * Turns linear progress into eased progress. `Evaluate` splits an ease into a family and a form,
 * and gets the Out and InOut forms by mirroring the In curve that `EaseIn` gives for the family.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

/// `Ease` lists these in this order after `Linear`, each in its three forms.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

// Four parabolas that meet at height 1: at x = 2, both 0.25 + 0.75 and 0.0625 + 0.9375 give it.
float BounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float bottom) { return (x - middle) * (x - middle) + bottom; };
    return x < 1 ? arc(0, 0) : x < 2 ? arc(1.5f, 0.75f) : x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: break;
    }
    return 1 - BounceOut(1 - t);
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends must be exact, and the formulas alone do not ensure that: Expo gives 2^-10 at `t` =
    // 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // `OutCubic` is 8, so the index is 7: 7 / 3 = 2 is `Cubic`, 7 % 3 = 1 is `Out`. Both enums
    // rely on the order in `Ease`.
    const int index = static_cast<int>(ease) - 1;
    const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / 3), x, overshoot); };
    switch (static_cast<Form>(index % 3)) {
    case Form::In: return in(t);
    case Form::Out: return 1 - in(1 - t);
    case Form::InOut: break;
    }
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace engine

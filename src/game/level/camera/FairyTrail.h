#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace peelbox {

/// Carries the particles on or below its node along a wavy line.
class FairyTrail : public engine::Component {
public:
    /// The line swings sideways `waves` times, by `amplitude`. A trail under way is dropped with its callback.
    void PlayTrail(const engine::Vec3& start, const engine::Vec3& end, float seconds, float waves, float amplitude,
                   engine::Action onComplete = {});

private:
    engine::Ease _ease = engine::Ease::OutQuad;
    engine::Tween _move;

    ENGINE_FIELDS(FairyTrail, Component, _ease)
};

} // namespace peelbox

#pragma once

#include "engine/core/Describe.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}

namespace peelbox {

/// Scales a node through three sizes and back to 1, over and over.
class PulseBoosterAnimation {
public:
    void Initialize(engine::Node& target);
    /// Does nothing without a target, or while it plays.
    void Play();
    void Stop() const { _animationSequence.Kill(); }
    bool IsPlaying() const { return _animationSequence.IsActive(); }

private:
    engine::Vec2 _scale1{1};
    engine::Vec2 _scale2{1};
    engine::Vec2 _scale3{1};
    /// In seconds.
    float _scale1Duration = 0.1f;
    float _scale2Duration = 0.1f;
    float _scale3Duration = 0.1f;
    float _scale4Duration = 0.1f;
    float _loopInterval = 0;

    engine::Handle<engine::Node> _target;
    engine::Tween _animationSequence;

    ENGINE_RECORD(PulseBoosterAnimation, _scale1, _scale2, _scale3, _scale1Duration, _scale2Duration, _scale3Duration,
                  _scale4Duration, _loopInterval)
};

} // namespace peelbox

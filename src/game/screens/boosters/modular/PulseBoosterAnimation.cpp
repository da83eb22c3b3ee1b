/*
 * Builds one endless tween sequence from four scale steps and a pause, and uses that tween itself
 * as the record of whether it is playing.
 */
#include "game/screens/boosters/modular/PulseBoosterAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

#include <algorithm>

namespace peelbox {

void PulseBoosterAnimation::Initialize(engine::Node& target) {
    _target = &target;
}

void PulseBoosterAnimation::Play() {
    // The view asks for the pulse on each refresh of a usable booster; a second sequence would
    // fight the first over the scale.
    if (!_target || IsPlaying())
        return;
    const auto scaleTo = [this](engine::Vec2 scale, float seconds) {
        return TweenScale(_target, *_target, engine::Vec3(scale, 1), seconds);
    };
    // With the default times a round lasts 4 x 0.1 = 0.4 seconds; a negative pause counts as 0.
    _animationSequence = engine::Sequence(_target)
                             .Append(scaleTo(_scale1, _scale1Duration))
                             .Append(scaleTo(_scale2, _scale2Duration))
                             .Append(scaleTo(_scale3, _scale3Duration))
                             .Append(scaleTo(engine::Vec2(1), _scale4Duration))
                             .AppendInterval(std::max(_loopInterval, 0.0f))
                             .SetLoops(engine::LoopForever);
}

} // namespace peelbox

/*
 * Swings and scales a tag between a start and an end pose. Init sets the start pose on waking, and
 * StartSwing then adds two endless tweens, each with its own timing.
 */
#include "game/screens/lobby/TagSwing.h"

#include "engine/assets/Registration.h"
#include "engine/tween/NodeTweens.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(TagSwing);

void TagSwing::StartSwing() {
    if (!_tagRect)
        return;
    TweenLocalRotation(this, *_tagRect, FromEuler(_endAngle), _rotateDuration)
        .SetEase(_rotateEase)
        .SetDelay(_delayRotateDuration)
        .SetLoops(LoopForever, LoopType::Yoyo);
    TweenScale(this, *_tagRect, _endScale, _scaleDuration)
        .SetEase(_scaleEase)
        .SetDelay(_delayScaleDuration)
        .SetLoops(LoopForever, LoopType::Yoyo);
}

void TagSwing::Init() {
    if (!_tagRect)
        return;
    // Tweens go first, since a running one would overwrite the pose set below.
    KillTweens(_tagRect);
    _tagRect->SetLocalEulerAngles(_startAngle);
    _tagRect->SetLocalScale(_startScale);
}

} // namespace peelbox

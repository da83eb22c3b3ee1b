/*
 * Loops a pause, a swell, a slight dip below the resting size and a return to it. Starting and
 * stopping both work from the scale read on waking, so repeated use does not make the node grow.
 */
#include "game/framework/widgets/HeartbeatButton.h"

#include "engine/assets/Registration.h"
#include "engine/tween/NodeTweens.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(HeartbeatButton);

void HeartbeatButton::StartHeartbeat() {
    // Without this, a second start would add another loop on the same scale.
    KillTweens(this);
    Sequence(this)
        .AppendInterval(_interval)
        .Append(TweenScale(this, *_target, _originalScale * _beatScale, _beatDuration))
        .Append(TweenScale(this, *_target, _originalScale * 0.95f, _beatDuration * 0.8f).SetEase(Ease::InOutQuad))
        .Append(TweenScale(this, *_target, _originalScale, _beatDuration))
        .SetLoops(LoopForever)
        .SetTarget(this);
}

void HeartbeatButton::StopHeartbeat() {
    KillTweens(this);
    if (_target)
        _target->SetLocalScale(_originalScale);
}

void HeartbeatButton::OnWake() {
    if (!_target)
        _target = &GetNode();
    _originalScale = _target->LocalScale();
}

} // namespace peelbox

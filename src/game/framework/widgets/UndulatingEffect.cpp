/*
 * Sets the rectangle to its starting pose and runs two separate endless back-and-forth tweens on
 * it, one for place and one for turn, so their durations may differ.
 */
#include "game/framework/widgets/UndulatingEffect.h"

#include "engine/assets/Registration.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/framework/widgets/UiTweens.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(UndulatingEffect);

void UndulatingEffect::StartAnimation() {
    if (!_targetRect)
        return;
    Node& node = _targetRect->GetNode();
    KillTweens(&node);
    _targetRect->SetAnchoredPosition(_startPos);
    // The turn is relative, so a restart would otherwise begin from wherever the last one stopped.
    node.SetLocalEulerAngles(_startAngle);
    for (const Tween& tween : {TweenAnchoredPosition(this, *_targetRect, _endPos, _moveDuration),
                               TweenRotationBy(this, node, {0, 0, _angle}, _rotateDuration)})
        tween.SetEase(Ease::Linear).SetLoops(LoopForever, LoopType::Yoyo);
}

} // namespace peelbox

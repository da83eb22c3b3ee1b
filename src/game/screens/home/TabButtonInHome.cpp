/*
 * Switches a home tab on or off and animates its icon to match. The button compares the selected
 * tab with its own and hands over to the animation component on the same node, which is optional.
 */
#include "game/screens/home/TabButtonInHome.h"

#include "engine/assets/Registration.h"
#include "engine/tween/NodeTweens.h"
#include "game/framework/widgets/UiTweens.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(TabButtonInHome);
ENGINE_COMPONENT(TabIconSelectAnim);

void TabButtonInHome::SwitchOnOff(TabButton selected) {
    _isOn = selected == _btn;
    auto* animation = GetNode().Get<TabIconSelectAnim>();
    if (!animation)
        return;
    if (_isOn)
        animation->PlaySelectAnim();
    else
        animation->PlayDeselectAnim();
}

void TabIconSelectAnim::PlaySelectAnim() {
    Play(_moveUpPos, _scaleUp, Ease::OutBack);
}

void TabIconSelectAnim::PlayDeselectAnim() {
    // Keeps the icon's present x, so deselecting only restores the height and the scale.
    Play({Icon().AnchoredPosition().x, _originPos.y}, _originScale, Ease::OutQuad);
}

RectTransform& TabIconSelectAnim::Icon() const {
    return _icon ? *_icon : RectOf(GetNode());
}

void TabIconSelectAnim::Play(Vec2 position, float scale, Ease ease) {
    // A quick change of tab can come mid-move; ending the old sequence keeps two from pulling the
    // icon different ways.
    _seq.Kill();
    _seq = Sequence(this)
               .Append(TweenAnchoredPosition(this, Icon(), position, _moveDuration).SetEase(ease))
               .Join(TweenScale(this, Icon().GetNode(), scale, _scaleDuration).SetEase(ease));
}

} // namespace peelbox

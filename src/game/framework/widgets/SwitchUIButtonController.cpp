/*
 * Shows a stored setting by the place of a knob and by sprites. Enabling sets them at once; a
 * click runs the owner's action and then slides the knob, and when the slide ends the same update
 * runs again without animation to set the sprites.
 */
#include "game/framework/widgets/SwitchUIButtonController.h"

#include "engine/assets/Registration.h"
#include "engine/ui/Image.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/widgets/UIButton.h"
#include "game/framework/widgets/UiTweens.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(SwitchUIButtonController);

namespace {

bool IsOn(ButtonSetting setting, const GameSettings& settings) {
    if (setting == ButtonSetting::Vibrate)
        return settings.vibration;
    return setting == ButtonSetting::Sound ? settings.sfx : settings.music;
}

} // namespace

void SwitchUIButtonController::Refresh(bool isImmediately) {
    UpdateVisual(IsOn(_buttonSetting, UserInfo::Instance().Settings()), isImmediately);
}

void SwitchUIButtonController::OnWake() {
    BindClick(_thisBtn, this, &SwitchUIButtonController::OnClickThisBtn);
}

void SwitchUIButtonController::OnEnable() {
    Refresh(/*isImmediately=*/true);
}

void SwitchUIButtonController::OnClickThisBtn() {
    // The action comes first, since the refresh reads the setting that it may have changed.
    if (_actionOnClick)
        _actionOnClick();
    Refresh();
}

void SwitchUIButtonController::UpdateVisual(bool isOn, bool isImmediately) {
    if (!_pointerImg)
        return;
    RectTransform& knob = _pointerImg->GetRect();
    const Vec2 position = isOn ? _pointerOnPos : _pointerOffPos;
    // A slide still under way would go on pulling the knob to its old place.
    KillTweens(&knob.GetNode());
    if (isImmediately) {
        if (_barImg)
            _barImg->SetSprite(isOn ? _barOnSpr : _barOffSpr);
        knob.SetAnchoredPosition(position);
        _pointerImg->SetSprite(isOn ? _pointerOnSpr : _pointerOffSpr);
    } else if (_buttonSetting != ButtonSetting::DarkMode) {
        // The sprites keep their old look until the knob arrives; `isOn` is the value from the
        // start of the slide.
        TweenAnchoredPosition(this, knob, position, _switchDuration).OnComplete([this, isOn] {
            UpdateVisual(isOn, /*isImmediately=*/true);
        });
        return;
    }
    if (_iconImg) {
        _iconImg->SetSprite(isOn ? _iconOnSpr : _iconOffSpr);
        _iconImg->SetEnabled(true);
    }
}

} // namespace peelbox

/*
 * Turns a `BoosterViewState` into what a booster button shows. `UpdateDisplay` picks the locked or
 * the unlocked look. The unlocked path sets the images, the count and the greying before it starts
 * or stops the pulse.
 */
#include "game/screens/boosters/modular/BoosterButtonView.h"

#include "engine/assets/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/text/Text.h"
#include "game/screens/ScreenHelpers.h"

namespace peelbox {

ENGINE_COMPONENT(BoosterButtonView);

bool BoosterButtonView::Interactable() const {
    return _button->Interactable();
}

void BoosterButtonView::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
}

void BoosterButtonView::UpdateDisplay(const BoosterViewState& state) {
    SetShown(_lockedImage, state.isLocked);
    if (state.isLocked)
        SetLockedDisplay();
    else
        SetUnlockedDisplay(state);
}

void BoosterButtonView::SetLockedDisplay() {
    for (const engine::Image* image : {_circleImage, _plusImage, _iconImage})
        SetShown(image, false);
    // The pulse has no end of its own, so a button locked while pulsing must stop it here.
    StopAnimation();
}

void BoosterButtonView::SetUnlockedDisplay(const BoosterViewState& state) {
    SetShown(_iconImage, true);
    SetShown(_circleImage, state.hasBooster);
    SetShown(_plusImage, !state.hasBooster);
    if (state.hasBooster)
        ShowNumber(_countText, state.count);
    ApplyMaterials(state);

    if (state.hasBooster && state.canUse)
        PlayAnimation();
    else
        StopAnimation();
}

void BoosterButtonView::ApplyMaterials(const BoosterViewState& state) {
    // With none left the icon keeps its colour, even when `canUse` is false; only a booster that
    // is owned but unusable turns grey.
    _iconImage->SetGray(state.hasBooster && !state.canUse);
    _circleImage->SetGray(!state.canUse);
    if (_countText)
        _countText->SetGray(!state.canUse);
}

void BoosterButtonView::OnWake() {
    // Without this call the animation has no target, so a later `Play` does nothing.
    if (_useAnimation)
        _pulseAnimation.Initialize(GetNode());
}

} // namespace peelbox

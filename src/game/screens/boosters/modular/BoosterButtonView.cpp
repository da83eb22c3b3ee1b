#include "game/screens/boosters/modular/BoosterButtonView.h"

#include "engine/assets/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace peelbox {

ENGINE_COMPONENT(BoosterButtonView);

bool BoosterButtonView::Interactable() const {
    return _button->Interactable();
}

void BoosterButtonView::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
}

void BoosterButtonView::UpdateDisplay(const BoosterViewState& state) {
    const bool showsCount = !state.isLocked && state.hasBooster;
    _lockedImage->GetNode().SetActive(state.isLocked);
    _iconImage->GetNode().SetActive(!state.isLocked);
    _circleImage->GetNode().SetActive(showsCount);
    _plusImage->GetNode().SetActive(!state.isLocked && !state.hasBooster);

    _iconImage->SetGray(state.hasBooster && !state.canUse);
    _circleImage->SetGray(!state.canUse);
    if (_countText)
        _countText->SetGray(!state.canUse);
    if (_countText && showsCount)
        _countText->SetText(std::to_string(state.count));

    if (showsCount && state.canUse)
        _pulseAnimation.Play();
    else
        _pulseAnimation.Stop();
}

void BoosterButtonView::OnWake() {
    if (_useAnimation)
        _pulseAnimation.Initialize(GetNode());
}

} // namespace peelbox

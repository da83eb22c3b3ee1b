/*
 * Keeps the pressed, normal or disabled look of a control in step with its state. Pointer events
 * and the interactable flag feed `RefreshState`, which calls `OnStateChanged` when the outcome
 * differs from `_shownState`; enabling and disabling show their state unconditionally.
 */
#include "engine/ui/input/Control.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshState();
}

bool Control::IsInteractable() const {
    // The walk starts at the control's own node, so a group beside it counts too; a disabled group
    // blocks nothing.
    for (const Node* node = &GetNode(); node && _interactable; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return _interactable;
}

bool Control::IsPressed() const {
    return _held && IsActiveAndEnabled() && IsInteractable();
}

Graphic* Control::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic.Get() : GetNode().Get<Graphic>();
}

ControlState Control::CurrentState() const {
    if (!IsInteractable())
        return ControlState::Disabled;
    return _held ? ControlState::Pressed : ControlState::Normal;
}

void Control::RefreshState() {
    // Nothing is lost by leaving here, since `OnEnable` works the state out afresh.
    if (!IsActiveAndEnabled())
        return;
    const ControlState state = CurrentState();
    if (std::exchange(_shownState, state) != state)
        OnStateChanged(state, /*instant=*/false);
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    // Set even while not interactable, so a control that becomes interactable under a resting
    // finger shows as pressed at its next refresh.
    _held = true;
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    _held = false;
    RefreshState();
}

void Control::OnEnable() {
    _shownState = CurrentState();
    OnStateChanged(_shownState, /*instant=*/true);
}

void Control::OnDisable() {
    // A disabled control is sent no release, so without this it would come back still held.
    _held = false;
    _shownState = ControlState::Normal;
    OnStateChanged(_shownState, /*instant=*/true);
}

void Control::OnStateChanged(ControlState state, bool /*instant*/) {
    if (Graphic* graphic = TargetGraphic())
        graphic->SetTint(state == ControlState::Pressed    ? _pressedTint
                         : state == ControlState::Disabled ? _disabledTint
                                                           : White);
}

} // namespace engine

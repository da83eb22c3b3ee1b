/*
 * Turns a pointer click into a signal, provided the button is enabled and interactable.
 */
#include "engine/ui/input/Button.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsActiveAndEnabled() && IsInteractable())
        _onClick.Emit();
}

} // namespace engine

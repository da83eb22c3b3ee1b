/*
 * Folds a group's alpha and touch switch into the state its subtree inherits, and refreshes the
 * controls below when interactability changes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Registration.h"
#include "engine/ui/input/Control.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable)
        GetNode().ForEachInChildren<Control>(Inactive::Skip, [](Control& control) { control.RefreshState(); });
}

void CanvasGroup::Affect(CanvasState& state, const Mat4& /*worldToCanvas*/) const {
    // Nested groups combine: 0.5 inside 0.5 gives 0.25, and an inner group cannot turn touches
    // back on.
    state.alpha *= _alpha;
    state.receivesTouches &= _receivesTouches;
}

Animatable::Setter CanvasGroup::BindProperty(std::string_view name) {
    if (name == "alpha")
        return [this](const Vec4& value) { SetAlpha(value.x); };
    return nullptr;
}

} // namespace engine

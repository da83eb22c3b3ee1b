#pragma once

#include "engine/animation/Animatable.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// Three separate values that everything on its node and below inherits.
class CanvasGroup : public UiElement, public Animatable {
public:
    /// Fading a group out does not keep it from taking touches.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// While false the controls below do nothing, but still stop touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// While false touches pass through to whatever lies behind.
    bool ReceivesTouches() const { return _receivesTouches; }
    void SetReceivesTouches(bool receives) { _receivesTouches = receives; }

    void Affect(CanvasState& state, const Mat4& worldToCanvas) const override;
    /// "alpha".
    Setter BindProperty(std::string_view name) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _receivesTouches = true;

    ENGINE_FIELDS(CanvasGroup, UiElement, _alpha, _interactable, _receivesTouches)
};

} // namespace engine

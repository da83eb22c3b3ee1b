#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

enum class ControlState { Normal, Pressed, Disabled };

/// What buttons, sliders and text inputs share. One that is not interactable still gets pointer events and does nothing
/// with them; one that is not enabled gets none, and they go to its ancestors.
class Control : public UiElement, public PressHandler {
public:
    /// Its own flag.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag and every canvas group above allow it.
    bool IsInteractable() const;
    /// A finger holds it while it is enabled and interactable.
    bool IsPressed() const;
    /// The graphic that shows the state: the one that content names, or else the node's own.
    Graphic* TargetGraphic() const;

    /// Runs `OnStateChanged` if the state is no longer the one shown.
    void RefreshState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// Overrides of these three call the base.
    void OnEnable() override;
    void OnDisable() override;
    /// Tints the target graphic. `instant` when the control is being enabled or disabled.
    virtual void OnStateChanged(ControlState state, bool instant);

private:
    ControlState CurrentState() const;

    bool _interactable = true;
    Handle<Graphic> _targetGraphic;
    Color _pressedTint;
    Color _disabledTint;
    bool _held = false;
    ControlState _shownState = ControlState::Normal;

    ENGINE_FIELDS(Control, UiElement, _interactable, _targetGraphic, _pressedTint, _disabledTint)
};

} // namespace engine

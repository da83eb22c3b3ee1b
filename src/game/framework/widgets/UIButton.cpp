/*
 * Adds haptics, sound, a press animation, greying and hold-to-repeat to the engine's button.
 * Clicks and state changes arrive as events, while greying and repeating are polled in the fixed
 * update. The scales it animates to are factors of the size read on waking.
 */
#include "game/framework/widgets/UIButton.h"

#include "engine/assets/Registration.h"
#include "engine/tween/NodeTweens.h"
#include "game/data/DataManager.h"
#include "game/feedback/Feedback.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(UIButton);

namespace {

constexpr float AnimationDuration = 0.1f;

float RepeatInterval(float holdTime) {
    if (holdTime <= 0.5f)
        return 0.1f;
    return holdTime <= 1 ? 0.05f : 0.025f;
}

} // namespace

void UIButton::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) {
        _onDisabledClick.Emit();
        return;
    }
    PlayHaptic(HapticPatternType::ButtonClicked);
    if (_isSound)
        PlaySound("sfx_ui_button_click");
    Button::OnPointerClick(event);
}

void UIButton::OnWake() {
    Button::OnWake();
    const Vec3& scale = GetNode().LocalScale();
    // A button that wakes at scale zero would otherwise take zero as its resting size, and its own
    // tweens would keep it invisible.
    _originScale = glm::length(scale) < 1e-10f ? Vec3(1) : scale;
}

void UIButton::OnStateChanged(ControlState state, bool instant) {
    Button::OnStateChanged(state, instant);
    // Only a press and its release touch the scale, which leaves it free for whoever else animates the button.
    const bool pressed = state == ControlState::Pressed;
    // The new state is stored even when scaling is off, because the exchange runs first.
    if (std::exchange(_showsPress, pressed) == pressed || !_isScale)
        return;
    Node* parent = _isUsingParentTf ? GetNode().Parent() : nullptr;
    TweenScale(parent ? *parent : GetNode(), pressed ? _scale : 1);
}

void UIButton::OnFixedUpdate() {
    if (_isGray)
        UpdateGray();
    if (_isPress)
        RepeatWhileHeld();
}

void UIButton::UpdateGray() {
    if (Graphic* graphic = TargetGraphic())
        graphic->SetGray(!Interactable() && DataManager::UiGray());
    // Brings a disabled button back to its resting size, but only once no other tween is moving
    // the node.
    if (!Interactable() && GetNode().LocalScale() != _originScale && !IsTweening(&GetNode()))
        TweenScale(GetNode(), 1);
}

void UIButton::RepeatWhileHeld() {
    if (!IsPressed()) {
        _holdTime = _elapsedTime = 0;
        return;
    }
    _holdTime += Time().delta;
    _elapsedTime += Time().delta;
    // Five steps of 0.02 s add up to a hair less than 0.1 s.
    const float interval = RepeatInterval(_holdTime);
    if (_elapsedTime < interval && !Approximately(_elapsedTime, interval))
        return;
    // Counting from zero again rounds an interval up to whole steps: at 0.02 s a step, 0.05 s
    // takes three steps and 0.025 s takes two.
    _elapsedTime = 0;
    // The signal is raised directly, so repeats bring none of the haptics or sound of
    // `OnPointerClick`.
    Clicked().Emit();
    TweenScale(GetNode(), _scale);
}

void UIButton::TweenScale(Node& node, float factor) {
    engine::TweenScale(this, node, _originScale * factor, AnimationDuration).SetUnscaled();
}

} // namespace peelbox

#pragma once

#include "engine/ui/input/Button.h"

namespace peelbox {

/// The game's button: it gives way under the finger, and a click is felt and heard.
class UIButton : public engine::Button {
public:
    engine::Signal<>& OnClick() { return Clicked(); }
    /// Raised in place of `OnClick` while the button is not interactable.
    engine::Signal<>& OnDisabledClick() { return _onDisabledClick; }

    void SetIsSound(bool isSound) { _isSound = isSound; }
    void SetIsScale(bool isScale) { _isScale = isScale; }
    void SetIsGray(bool isGray) { _isGray = isGray; }
    void SetIsPress(bool isPress) { _isPress = isPress; }

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnWake() override;
    void OnStateChanged(engine::ControlState state, bool instant) override;
    void OnFixedUpdate() override;

    void UpdateGray();
    void RepeatWhileHeld();
    void TweenScale(engine::Node& node, float factor);

    bool _isSound = true;
    /// While pressed, the button has `scale` times its resting size.
    bool _isScale = true;
    float _scale = 0.92f;
    /// The parent is scaled in place of the button.
    bool _isUsingParentTf = false;
    /// The target graphic is grey while the button's own flag makes it not interactable.
    bool _isGray = false;
    /// Holding repeats the click, ever faster.
    bool _isPress = false;

    engine::Signal<> _onDisabledClick;
    engine::Vec3 _originScale{1};
    bool _showsPress = false;
    float _holdTime = 0;
    /// Since the last repeated click.
    float _elapsedTime = 0;

    ENGINE_FIELDS(UIButton, Button, _isSound, _isScale, _scale, _isUsingParentTf, _isGray, _isPress)
};

/// `BindClick(_btnClose, this, &Shop::OnKeyBack)`: calls a member function of `owner`, or any callable, for as long as
/// `owner` lives. A member function is bound once however often this is called; a missing button is skipped.
template <class Owner, class Listener>
void BindClick(engine::Button* button, Owner* owner, Listener listener) {
    if (button)
        button->Clicked().Connect(owner, std::move(listener));
}

} // namespace peelbox

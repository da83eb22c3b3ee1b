#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace peelbox {

class UIButton;

enum class ButtonSetting { Music, Sound, Vibrate, DarkMode };
ENGINE_ENUM(ButtonSetting, Music, Sound, Vibrate, DarkMode)

/// An on/off switch that shows one of the player's settings. Changing the setting is its owner's business.
class SwitchUIButtonController : public engine::Component {
public:
    /// A click runs the action, and then the knob slides to whatever the setting is.
    void SetData(engine::Action actionOnClick = {}) { _actionOnClick = std::move(actionOnClick); }
    void Refresh(bool isImmediately = false);

private:
    void OnWake() override;
    void OnEnable() override;

    void OnClickThisBtn();
    void UpdateVisual(bool isOn, bool isImmediately);

    ButtonSetting _buttonSetting = ButtonSetting::Music;
    engine::Handle<UIButton> _thisBtn;
    engine::Handle<engine::Image> _barImg;
    engine::Handle<engine::Image> _pointerImg;
    engine::Handle<engine::Image> _iconImg;
    engine::Asset<engine::Sprite> _barOnSpr;
    engine::Asset<engine::Sprite> _barOffSpr;
    engine::Asset<engine::Sprite> _pointerOnSpr;
    engine::Asset<engine::Sprite> _pointerOffSpr;
    engine::Asset<engine::Sprite> _iconOnSpr;
    engine::Asset<engine::Sprite> _iconOffSpr;
    engine::Vec2 _pointerOnPos;
    engine::Vec2 _pointerOffPos;
    float _switchDuration = 0.15f;

    engine::Action _actionOnClick;

    ENGINE_FIELDS(SwitchUIButtonController, Component, _buttonSetting, _thisBtn, _barImg, _pointerImg, _iconImg,
                  _barOnSpr, _barOffSpr, _pointerOnSpr, _pointerOffSpr, _iconOnSpr, _iconOffSpr, _pointerOnPos,
                  _pointerOffPos, _switchDuration)
};

} // namespace peelbox

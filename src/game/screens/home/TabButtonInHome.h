#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace peelbox {

/// The pages of the home screen.
enum class TabButton { Home, Shop, Collection };
ENGINE_ENUM(TabButton, Home, Shop, Collection)

/// One tab of the bar.
class TabButtonInHome : public engine::Component {
public:
    void SwitchOnOff(TabButton selected);
    bool IsOn() const { return _isOn; }

private:
    TabButton _btn = TabButton::Home;
    bool _isOn = false;

    ENGINE_FIELDS(TabButtonInHome, Component, _btn)
};

/// Lifts and enlarges the icon of the selected tab.
class TabIconSelectAnim : public engine::Component {
public:
    void PlaySelectAnim();
    void PlayDeselectAnim();

private:
    engine::RectTransform& Icon() const;
    void Play(engine::Vec2 position, float scale, engine::Ease ease);

    /// This node's rectangle, unless content names another.
    engine::Handle<engine::RectTransform> _icon;
    engine::Vec2 _originPos;
    engine::Vec2 _moveUpPos;
    float _moveDuration = 0;
    float _originScale = 1;
    float _scaleUp = 1;
    float _scaleDuration = 0;

    engine::Sequence _seq;

    ENGINE_FIELDS(TabIconSelectAnim, Component, _icon, _originPos, _moveUpPos, _moveDuration, _originScale, _scaleUp,
                  _scaleDuration)
};

} // namespace peelbox

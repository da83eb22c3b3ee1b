#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "game/framework/stack/IKeyBack.h"

namespace engine {
class RectTransform;
}

namespace peelbox {

/// The curtain between levels: two flaps close, a logo is stamped on them, and the whole slides away downward.
class SceneTransitionController : public engine::Component, public IKeyBack {
public:
    static constexpr const char* NAME = "SceneTransition";

    /// Closes the curtain and then runs `onComplete`. While a transition runs, the request is dropped.
    void Transition(engine::Action onComplete = {});
    void EndTransition();
    /// From `Transition` until the curtain has gone again.
    static bool IsTransition();
    void OnKeyBack() override {}

private:
    void OnWake() override;
    void OnStart() override;

    /// Fits the positions, which content gives for 9:16, to the screen's shape.
    void MultiScreen();
    /// Opens the flaps and takes the logo away, at once.
    void Init();
    void StampLogo();

    engine::Handle<engine::RectTransform> _contentRect;
    engine::Handle<engine::RectTransform> _leftRect;
    engine::Handle<engine::RectTransform> _rightRect;
    engine::Handle<engine::RectTransform> _logoRect;
    engine::Vec2 _leftHidePos;
    engine::Vec2 _leftShowPos;
    engine::Vec2 _rightHidePos;
    engine::Vec2 _rightShowPos;
    /// Of the logo, before and after the stamp.
    float _startScale = 1;
    float _endScale = 1;
    engine::Ease _stampEase = engine::Ease::OutBack;
    float _closeRightDuration = 0;
    float _closeLeftDuration = 0;
    float _delayLeftCloseDuration = 0;
    float _delayShowLogoDuration = 0;
    float _fadeShowDuration = 0;
    float _scaleShowDuration = 0;
    /// How long the curtain stays after `EndTransition`, and how long it then takes to go.
    float _existDuration = 0;
    float _hideDuration = 0;
    bool _autoPlayOnStart = false;

    /// How far the curtain slides.
    float _height = 0;

    ENGINE_FIELDS(SceneTransitionController, Component, _contentRect, _leftRect, _rightRect, _logoRect, _leftHidePos,
                  _leftShowPos, _rightHidePos, _rightShowPos, _startScale, _endScale, _stampEase, _closeRightDuration,
                  _closeLeftDuration, _delayLeftCloseDuration, _delayShowLogoDuration, _fadeShowDuration,
                  _scaleShowDuration, _existDuration, _hideDuration, _autoPlayOnStart)
};

} // namespace peelbox

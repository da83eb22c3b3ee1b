#pragma once

#include "engine/scene/Component.h"
#include "game/framework/stack/IKeyBack.h"

namespace engine {
class ClipPlayer;
class Slider;
class Text;
} // namespace engine

namespace peelbox {

class UIButton;

/// Ends a lost level, which costs one energy, and offers to go home or to try again: its only two ways on. Its counters
/// lie over the HUD's and offer nothing.
class LoseController : public engine::Component, public IKeyBack {
public:
    static constexpr const char* NAME = "Lose";

    /// `progressValue` is the share of the level's trays that is left, from 0 to 1.
    static void Open(float progressValue);
    /// Takes the energy.
    void Init(float progressValue);
    void Replay();
    void OnKeyBack() override {}

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FillProgress(float progressValue);
    void OnClickBtnReplay();

    engine::Handle<engine::ClipPlayer> _loseAnim;
    engine::Handle<engine::Slider> _progressSlider;
    engine::Handle<engine::Text> _progressTxt;
    engine::Handle<UIButton> _btnHome;
    engine::Handle<UIButton> _btnRestart;
    float _progressDuration = 0;
    float _delayAnimDuration = 0;
    /// The loss is told of once, though a popup over this one shows it anew when it closes.
    bool _hasToldOfLoss = false;

    ENGINE_FIELDS(LoseController, Component, _loseAnim, _progressSlider, _progressTxt, _btnHome, _btnRestart,
                  _progressDuration, _delayAnimDuration)
};

} // namespace peelbox

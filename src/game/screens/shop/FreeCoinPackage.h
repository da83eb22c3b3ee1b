#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace peelbox {

class UIButton;

/// The shop's entry that gives coins for one video, and then counts down to the next time.
class FreeCoinPackage : public engine::Component {
public:
    void Init();
    /// Shows the button or the countdown, whichever the clock calls for.
    void CheckFreeCoin();
    void OnClickBtnGetFreeCoin();

private:
    void OnWake() override;
    void OnEnable() override { Init(); }
    void OnDisable() override { _countTimeRoutine.Stop(); }
    void OnFocus(bool focused) override;

    void GrantFreeCoins();
    engine::Routine CountTime();

    engine::Handle<engine::Text> _freeCoinTxt;
    /// Its parent is the countdown's panel.
    engine::Handle<engine::Text> _timerTxt;
    engine::Handle<UIButton> _btnGet;
    /// Where the coins fly from.
    engine::Handle<engine::Node> _coinTf;

    engine::RoutineHandle _countTimeRoutine;

    ENGINE_FIELDS(FreeCoinPackage, Component, _freeCoinTxt, _timerTxt, _btnGet, _coinTf, CheckFreeCoin)
};

} // namespace peelbox

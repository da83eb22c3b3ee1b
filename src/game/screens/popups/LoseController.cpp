/*
 * Takes the energy for a lost level, shows how far the player got, and leads home or into a
 * replay. Open adds the popup and has Init reset the display and schedule FillProgress, which
 * starts the bar and the held animation together. A replay press checks the energy that Init has
 * already reduced, and turns to the refill popup when none is left. OnEnable and OnDisable switch
 * the HUD's coin add button off and on around it.
 */
#include "game/screens/popups/LoseController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Registration.h"
#include "engine/device/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/input/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/Core.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/GameManager.h"
#include "game/level/hud/GameController.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/popups/RefillLifeController.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(LoseController);

namespace {

// Init has already taken the energy, so both this way out and Replay pass isLoseEnergy as false.
void GoHome() {
    if (GameManager* game = GameManager::TryGetInstance())
        game->BackToHome({.endSession = true, .isLoseEnergy = false, .isQuit = true});
}

/// The HUD's "+" would show beside this popup's coin counter, which has none.
void SetHudCoinAddShown(bool shown) {
    if (GameController* hud = FindInScene<GameController>())
        hud->SetCoinAddShown(shown);
}

} // namespace

void LoseController::Open(float progressValue) {
    Core::Add<LoseController>(NAME, [progressValue](LoseController& popup) { popup.Init(progressValue); });
}

void LoseController::Init(float progressValue) {
    UserInfo& user = UserInfo::Instance();
    user.SetEnergy(user.Energy() - 1);
    if (_loseAnim) {
        _loseAnim->Play("LOSE_GAME", {.loop = false});
        // Speed 0 holds the clip at its start until FillProgress sets the speed to 1.
        _loseAnim->SetSpeed(0);
    }
    if (_progressSlider) {
        KillTweens(_progressSlider);
        _progressSlider->SetValue(0);
    }
    ShowText(_progressTxt, "");
    // Unlike a delayed call, this outlasts a popup that covers this one in the meantime.
    TweenDelay(this, _delayAnimDuration, [this, progressValue] { FillProgress(progressValue); });
    Store().SetInt("LOSE_GAME", 0);
    Store().Flush();
}

void LoseController::Replay() {
    // The restart is handed over as the close callback and captures nothing, so it does not need
    // this popup to be alive.
    Core::Close(this, [] {
        if (GameManager* game = GameManager::TryGetInstance())
            game->ReplayLevel({.playType = EPlayType::LoseReplay, .isLoseEnergy = false});
    });
}

void LoseController::OnWake() {
    BindClick(_btnHome, this, GoHome);
    BindClick(_btnRestart, this, &LoseController::OnClickBtnReplay);
}

void LoseController::OnEnable() {
    SetHudCoinAddShown(false);
    // std::exchange returns the old value: false at the first enable, which plays the sound, and
    // true at later ones.
    if (!std::exchange(_hasToldOfLoss, true))
        PlayInPlaceOfMusic("sfx_lose");
}

void LoseController::OnDisable() {
    // A popup that opens over this one has counters of its own over the HUD's.
    SetHudCoinAddShown(true);
}

void LoseController::FillProgress(float progressValue) {
    if (_progressSlider) {
        // The label follows the moving slider and rounds down, so a value of 0.256 reads as 25
        // percent.
        TweenProperty(this, *_progressSlider, &Slider::Value, &Slider::SetValue, progressValue, _progressDuration)
            .OnUpdate([this] { ShowPercent(_progressTxt, FloorToInt(_progressSlider->Value() * 100)); });
    }
    if (_loseAnim)
        _loseAnim->SetSpeed(1);
}

void LoseController::OnClickBtnReplay() {
    UserInfo& user = UserInfo::Instance();
    if (user.Energy() > 0 || user.IsUnlimitedEnergy())
        Replay();
    else
        RefillLifeController::Open(/*isInHome=*/false);
}

} // namespace peelbox

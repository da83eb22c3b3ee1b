/*
 * Lets the player change audio, haptics and camera sensitivity, and leave or restart a running
 * level. Each control writes straight into the shared UserInfo settings, so there is no apply
 * step, and closing the popup undoes nothing. The way out of a level depends on whether the player
 * has operated it: if so, AskToLeave swaps this popup for YouSureController, otherwise the
 * GameManager is called without a question.
 */
#include "game/screens/popups/SettingsController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/input/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/Core.h"
#include "game/framework/widgets/SwitchUIButtonController.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/popups/YouSureController.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/remote/QMData.h"
#include "game/trays/LevelState.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(SettingsController);

namespace {

ESettingValue ToSettingValue(bool enabled) {
    return enabled ? ESettingValue::On : ESettingValue::Off;
}

/// Answers the new value.
bool Toggle(bool GameSettings::* setting, ESettingName name) {
    // A reference into the shared settings, so the flip below changes the profile itself and not a
    // copy.
    bool& value = UserInfo::Instance().Settings().*setting;
    value = !value;
    // The flag is already flipped here, so its negation is the old value: switching music off
    // reports On, then Off.
    DataBucket::Instance().SettingChange(name, ToSettingValue(!value), ToSettingValue(value));
    return value;
}

void OnMusicButtonPressed() {
    const bool isOn = Toggle(&GameSettings::music, ESettingName::Music);
    // Music is also written to QMData, which the other two switches do not do.
    QMData::SetBoolData("bgm_settings", isOn);
    UserInfo::Instance().ApplyAudioSettingToMixer(AudioGroup::Music, isOn);
}

void OnSoundButtonPressed() {
    const bool isOn = Toggle(&GameSettings::sfx, ESettingName::Sound);
    UserInfo::Instance().ApplyAudioSettingToMixer(AudioGroup::SFX, isOn);
    LogInfo("SFX: {}", BoolText(isOn));
}

void OnVibrateButtonPressed() {
    Toggle(&GameSettings::vibration, ESettingName::Haptics);
}

void OnDragValueChanged(float value) {
    UserInfo::Instance().Settings().cameraSensitivity = value;
}

// Null stands both for no GameManager and for a manager without a level state. The two exit
// buttons then do nothing.
const LevelState* RunningLevel() {
    const GameManager* game = GameManager::TryGetInstance();
    return game ? game->GetLevelState() : nullptr;
}

} // namespace

void SettingsController::Init(bool isInHome) {
    _isInHome = isInHome;
    SetShown(_btnZone, !isInHome);
    if (_dragSensitivitySlider)
        _dragSensitivitySlider->SetValue(UserInfo::Instance().Settings().cameraSensitivity);
}

void SettingsController::OnKeyBack() {
    // At home the pointer is forced to null, so only a popup opened in a level resumes the game.
    HideAndClose([this] {
        if (GameStateManager* states = _isInHome ? nullptr : GameStateManager::TryGetInstance())
            states->ResumeGame();
    });
}

void SettingsController::OnClickBtnHome() {
    const LevelState* level = RunningLevel();
    if (!level)
        return;
    if (level->HasOperated())
        AskToLeave(/*isReplay=*/false);
    else
        GameManager::Instance().BackToHome({.endSession = true, .isLoseEnergy = true});
}

void SettingsController::OnClickBtnReplay() {
    const LevelState* level = RunningLevel();
    if (!level)
        return;
    if (level->HasOperated()) {
        AskToLeave(/*isReplay=*/true);
        return;
    }
    // Captures nothing and looks the manager up again, as the one found above may be gone once the
    // popup has hidden.
    HideAndClose([] {
        if (GameManager* game = GameManager::TryGetInstance())
            game->ReplayLevel({.playType = EPlayType::SettingReplay, .isLoseEnergy = false});
    });
}

void SettingsController::OnWake() {
    BasePopup::OnWake();
    if (_musicSwitch)
        _musicSwitch->SetData(OnMusicButtonPressed);
    if (_sfxSwitch)
        _sfxSwitch->SetData(OnSoundButtonPressed);
    if (_hapticSwitch)
        _hapticSwitch->SetData(OnVibrateButtonPressed);
    if (_dragSensitivitySlider)
        _dragSensitivitySlider->ValueChanged().Connect(this, OnDragValueChanged);
    ShowText(_versionLb, "v" PEELBOX_VERSION);
}

// Shared by both exits. The flag is captured by value because the question is opened from a
// callback that can run after this call has returned.
void SettingsController::AskToLeave(bool isReplay) {
    HideAndClose([isReplay] {
        Core::Add<YouSureController>(YouSureController::NAME,
                                     [isReplay](YouSureController& popup) { popup.Init(isReplay); });
    });
}

} // namespace peelbox

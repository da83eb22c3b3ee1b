#pragma once

#include "game/framework/stack/IKeyBack.h"
#include "game/framework/widgets/BasePopup.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace peelbox {

class SwitchUIButtonController;

/// Music, sounds, vibration and sensitivity; in a level also the ways out of it. It does not pause the level.
class SettingsController : public BasePopup, public IKeyBack {
public:
    static constexpr const char* NAME = "Settings";

    void Init(bool isInHome);
    /// Closes.
    void OnKeyBack() override;
    /// Both ask first once the player has touched the level.
    void OnClickBtnHome();
    void OnClickBtnReplay();

private:
    void OnWake() override;
    void AskToLeave(bool isReplay);

    engine::Handle<SwitchUIButtonController> _musicSwitch;
    engine::Handle<SwitchUIButtonController> _sfxSwitch;
    engine::Handle<SwitchUIButtonController> _hapticSwitch;
    engine::Handle<engine::Slider> _dragSensitivitySlider;
    /// Holds the buttons that only a level has.
    engine::Handle<engine::Node> _btnZone;
    engine::Handle<engine::Text> _versionLb;

    bool _isInHome = false;

    ENGINE_FIELDS(SettingsController, BasePopup, _musicSwitch, _sfxSwitch, _hapticSwitch, _dragSensitivitySlider,
                  _btnZone, _versionLb, OnKeyBack, OnClickBtnHome, OnClickBtnReplay)
};

} // namespace peelbox

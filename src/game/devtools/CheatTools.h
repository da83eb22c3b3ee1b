#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextInput;
}

namespace peelbox {

/// A panel that hands out coins, energy, levels, wins and losses, and tries out vibrations. A field that cannot be read
/// is a warning, and changes nothing.
class CheatTools : public engine::Component {
private:
    using Field = engine::Handle<engine::TextInput>;

    void OnWake() override;

    /// Shows or hides the panel's body.
    void ChangeState();
    void AddCoin();
    void SetEnergy();
    void SetLevel();
    void NextLevel();
    void PreviousLevel();
    /// Goes a level on, and lists the levels around it.
    void TestNextLevelLoop();
    void OnWin();
    void OnLose();
    /// Only checks its field.
    void SetLevelTutorial();
    void FinishAllTutorial();
    void SetHaptic();
    void SetHapticTape();

    Field _coinInput;
    Field _levelInput;
    Field _energyInput;
    Field _tutorialInput;
    /// Milliseconds and amplitudes, with commas between them: for the device, and for a peel.
    Field _hapticInput;
    Field _hapticAmpInput;
    Field _hapticTapeInput;
    Field _hapticTapeAmpInput;
    engine::Handle<engine::Node> _content;
    engine::Handle<engine::Node> _btnCheat;
    /// Without it the whole panel hides.
    bool _isTest = false;

    ENGINE_FIELDS(CheatTools, Component, _coinInput, _levelInput, _energyInput, _tutorialInput, _hapticInput,
                  _hapticAmpInput, _hapticTapeInput, _hapticTapeAmpInput, _content, _btnCheat, _isTest, ChangeState,
                  AddCoin, SetEnergy, SetLevel, NextLevel, PreviousLevel, TestNextLevelLoop, OnWin, OnLose,
                  SetLevelTutorial, FinishAllTutorial, SetHaptic, SetHapticTape)
};

} // namespace peelbox

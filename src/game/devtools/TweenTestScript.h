#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace peelbox {

/// Eight checks that tweens take an object away and bring it back, with a panel that starts and counts them.
class TweenTestScript : public engine::Component {
public:
    int TestsPassed() const { return _testsPassed; }
    int TestsFailed() const { return _testsFailed; }
    /// Only during a full run; single checks may overlap.
    bool IsTesting() const { return _isTesting; }

    engine::Routine RunAllTests();

private:
    /// What a check leaves behind once its tweens are under way.
    struct Trial {
        /// How long they take.
        float seconds = 0;
        /// Empty for a check that was skipped.
        std::function<bool()> hasPassed;
        /// Follows the text of a failure.
        std::function<std::string()> detail;
    };

    struct Check {
        const char* startLine;
        const char* name;
        Trial (TweenTestScript::*begin)();
    };

    static const std::array<Check, 8> Checks;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    engine::Routine Run(Check check);
    Trial TestPositionMove();
    Trial TestRotation();
    Trial TestScale();
    Trial TestColor();
    Trial TestSequence();
    Trial TestCallbacks();
    Trial TestPunch();
    Trial TestShake();
    /// Whether the object is back within `tolerance` of where it is now.
    std::function<bool()> ComesBack(float tolerance) const;

    engine::Handle<engine::Node> _testObject;
    /// Seconds.
    float _animationDuration = 1;
    float _testDelay = 0.5f;
    bool _autoStartTest = true;

    engine::Handle<engine::Text> _statusLabel;
    engine::Handle<engine::Text> _countsLabel;
    /// Holds the buttons, and hides during a full run.
    engine::Handle<engine::Node> _controls;
    engine::Handle<engine::Button> _runAllButton;
    /// One for each check, in order.
    std::vector<engine::Handle<engine::Button>> _testButtons;

    int _testsPassed = 0;
    int _testsFailed = 0;
    bool _isTesting = false;

    ENGINE_FIELDS(TweenTestScript, Component, _testObject, _animationDuration, _testDelay, _autoStartTest, _statusLabel,
                  _countsLabel, _controls, _runAllButton, _testButtons)
};

} // namespace peelbox

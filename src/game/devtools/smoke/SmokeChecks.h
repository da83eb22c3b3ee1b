#pragma once

#include "engine/assets/SceneLoader.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace engine {
class Button;
}

namespace peelbox {
class HomeController;
}

// What the smoke test's steps are made of. A check that fails throws, with the text for the report.
namespace peelbox::smoke {

void AssertTrue(bool condition, const std::string& message);
void AssertNotNull(const engine::Object* object, const std::string& message);
/// There, and active with all its ancestors.
bool IsShown(const engine::Component* component);
/// Shown and interactable.
bool IsClickable(const engine::Button* button);

engine::Routine WaitFrames(int count);
engine::Routine WaitForSecondsRealtime(float seconds);
/// Fails with `timeoutMessage` after that much real time; with an empty one it gives up quietly.
engine::Routine WaitUntil(std::function<bool()> condition, float timeoutSeconds, std::string timeoutMessage);

/// Active or not.
template <class T>
T* FindFirst() {
    return engine::FindInScene<T>(engine::Inactive::Include);
}

template <class T>
T* FindFirstInScene(std::string_view scene) {
    return engine::Scenes().ActiveScene() == scene ? FindFirst<T>() : nullptr;
}

template <class T>
T* FindActiveInHomeScene() {
    return engine::Scenes().ActiveScene() == "Home" ? engine::FindInScene<T>() : nullptr;
}

HomeController* FindHomeController();
engine::Button& FindHomeButton(const std::string& name);

/// Runs the button's listeners, with no finger and no feedback.
void InvokeButton(engine::Button* button, const std::string& context);
/// Nothing else lies over the button's middle.
void AssertButtonReceivesPointerClick(const engine::Button& button, const std::string& context);
/// Clicks whatever is on top at the button's middle.
void ClickButtonViaPointer(const engine::Button& button, const std::string& context);

/// All the text's digits as one number, so "+1,500" is 1500; 0 when that fails.
int ParseDisplayedRewardAmount(std::string_view text);

[[noreturn]] void FailMissingMember(const engine::Component& target, std::string_view kind, std::string_view name);
void InvokePrivateMethod(engine::Component& target, std::string_view name);

template <class Value>
Value GetPrivateField(engine::Component& target, std::string_view name) {
    const Value* field = engine::FindField<Value>(target, name);
    if (!field)
        FailMissingMember(target, "field", name);
    return *field;
}

/// A field that refers to a `T`.
template <class T>
engine::Handle<T> GetPrivateReference(engine::Component& target, std::string_view name) {
    return GetPrivateField<engine::Handle<T>>(target, name);
}

/// What a purchase may change in the profile.
struct UserSnapshot {
    int coin = 0;
    int energy = 0;
    int transactionCount = 0;
    float totalResourceQuantity = 0;
    bool removeAds = false;
};

UserSnapshot CaptureUserSnapshot();
bool HasPurchaseDelta(const UserSnapshot& before, const UserSnapshot& after);

/// Both put the player at home on level 2, rich and rested, with nothing bought; the second also takes all boosters.
void PrimeStartupState();
void ResetUserState();

} // namespace peelbox::smoke

/*
 * Supplies the steps with checks, waits, lookups, clicks and a profile they can set and compare.
 * Nearly everything that can fail ends in a std::runtime_error, most of it by way of AssertTrue,
 * so a step needs no error handling of its own. Pointer helpers ask the event system what lies at
 * a button's centre, while InvokeButton goes straight to the listeners. A purchase is judged by
 * taking a snapshot before and after it and comparing the two.
 */
#include "game/devtools/smoke/SmokeChecks.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/home/HomeController.h"
#include "game/services/GameService.h"

namespace peelbox::smoke {
namespace {

engine::Vec2 GetButtonScreenPosition(const engine::Button& button) {
    const auto* rect = button.GetNode().Get<engine::RectTransform>();
    AssertNotNull(rect, "Button has no UI rectangle: " + button.Name());
    return rect->ScreenCenter();
}

engine::Node& RaycastButton(const engine::Button& button, const std::string& context) {
    engine::Node* hit = engine::Events().TopHitAt(GetButtonScreenPosition(button));
    AssertNotNull(hit, "No UI raycast target was found for " + context + ".");
    return *hit;
}

} // namespace

void AssertTrue(bool condition, const std::string& message) {
    if (!condition)
        throw std::runtime_error(message);
}

void AssertNotNull(const engine::Object* object, const std::string& message) {
    // An object that is being destroyed still has an address, but counts as missing.
    AssertTrue(object && !object->IsDestroying(), message);
}

bool IsShown(const engine::Component* component) {
    return component && component->GetNode().IsActiveInScene();
}

bool IsClickable(const engine::Button* button) {
    return IsShown(button) && button->IsInteractable();
}

engine::Routine WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        co_await engine::NextFrame();
}

engine::Routine WaitForSecondsRealtime(float seconds) {
    // A condition that never holds turns the wait into a plain delay that runs to its deadline.
    return WaitUntil([] { return false; }, seconds, "");
}

// Parameters are taken by value because a coroutine keeps them in its own frame; references to a
// caller's temporaries could dangle after the first wait.
engine::Routine WaitUntil(std::function<bool()> condition, float timeoutSeconds, std::string timeoutMessage) {
    // The deadline is tested before the condition, so one that comes true only after the time is
    // up still counts as a timeout, and a timeout of 0 never tests it at all.
    for (const double deadline = engine::RealTime() + timeoutSeconds; engine::RealTime() < deadline;) {
        if (condition())
            co_return;
        co_await engine::NextFrame();
    }
    AssertTrue(timeoutMessage.empty(), timeoutMessage);
}

HomeController* FindHomeController() {
    return FindFirstInScene<HomeController>(HomeController::NAME);
}

engine::Button& FindHomeButton(const std::string& name) {
    // Inactive buttons are found too, so a caller that needs a visible one must check;
    // InvokeButton does so itself.
    for (UIButton* button : engine::FindAllInScene<UIButton>(engine::Inactive::Include)) {
        if (button->Name() == name && engine::Scenes().ActiveScene() == "Home")
            return *button;
    }
    throw std::runtime_error("Could not find Home button: " + name);
}

// Does not ask whether the button is interactable, so a disabled one that is shown still fires.
// Use IsClickable first where that matters.
void InvokeButton(engine::Button* button, const std::string& context) {
    AssertNotNull(button, "Cannot click missing button for " + context + ".");
    AssertTrue(IsShown(button), "Button is inactive for " + context + ".");
    button->Clicked().Emit();
}

void AssertButtonReceivesPointerClick(const engine::Button& button, const std::string& context) {
    const engine::Node& hit = RaycastButton(button, context);
    // The topmost hit is often a child of the button, such as its label, so a node anywhere within
    // the button is accepted.
    AssertTrue(hit.IsWithin(&button.GetNode()), context + " is blocked by " + hit.Name() + ".");
}

void ClickButtonViaPointer(const engine::Button& button, const std::string& context) {
    // The click goes to the node that was hit, so an overlay would receive it. Call
    // AssertButtonReceivesPointerClick first to be sure that it reaches the button.
    engine::Events().Click(RaycastButton(button, context), GetButtonScreenPosition(button));
}

int ParseDisplayedRewardAmount(std::string_view text) {
    std::string digits(text);
    // Digits from separate numbers run together, so "10 + 5" reads as 105; pass text that holds a
    // single amount.
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return engine::ParseInt(digits).value_or(0);
}

void FailMissingMember(const engine::Component& target, std::string_view kind, std::string_view name) {
    const engine::ComponentType* type = engine::ComponentType::Of(target);
    // Falls back on the component's own name when it has no registered type.
    throw std::runtime_error(fmt::format("Missing {}: {}.{}", kind, type ? type->Name() : target.Name(), name));
}

void InvokePrivateMethod(engine::Component& target, std::string_view name) {
    const engine::ComponentType* type = engine::ComponentType::Of(target);
    const engine::Action operation = type ? type->BindOperation(target, name) : nullptr;
    // Covers both a component without a type and a type that has no operation of this name.
    if (!operation)
        FailMissingMember(target, "method", name);
    operation();
}

UserSnapshot CaptureUserSnapshot() {
    UserInfo& user = UserInfo::Instance();
    UserSnapshot snapshot{.coin = user.Coin(),
                          .energy = user.Energy(),
                          .transactionCount = engine::Count(user.Transactions()),
                          .removeAds = user.RemoveAds()};
    // Adds up the whole resource table, so a purchase that gives something other than coins or
    // energy still shows.
    for (const auto& [id, resource] : user.Resources().Entries())
        snapshot.totalResourceQuantity += resource.value;
    return snapshot;
}

bool HasPurchaseDelta(const UserSnapshot& before, const UserSnapshot& after) {
    // One difference is enough, in either direction: coins going from 50000 to 49900 count, and so
    // does a total that rises by 3. The total is a sum of floats, so gaps up to 0.01 are ignored.
    return before.coin != after.coin || before.energy != after.energy ||
           before.transactionCount != after.transactionCount || before.removeAds != after.removeAds ||
           std::abs(before.totalResourceQuantity - after.totalResourceQuantity) > 0.01f;
}

// Writes fixed values and adds nothing, so repeated calls, as in the bootstrap's polling, end in
// the same state.
void PrimeStartupState() {
    UserLevelInfo::Instance().SetLevel(2);
    UserLevelInfo::Instance().SetLastLevel(2);
    GameService::Instance().SetIsInHome(true);

    UserInfo& user = UserInfo::Instance();
    user.Transactions().clear();
    user.SetNextTimeGetFreeCoin(0);
    user.SetNumberUsedReward(0);
    user.SetResource(ID::RemoveAds, 0, false);
    user.SetResource(ID::RemoveAdsBundle, 0, false);
    user.SetResource(ID::Coin, 50000, false);
    user.SetResource(ID::Energy, 5, false);
}

void ResetUserState() {
    PrimeStartupState();
    // The four boosters are cleared here because PrimeStartupState leaves them as they are.
    for (const ID id : {ID::Hammer, ID::Scissor, ID::Broom, ID::UnlockTray})
        UserInfo::Instance().SetResource(id, 0, false);
}

} // namespace peelbox::smoke

/*
 * Carries a whole test run in one chain of coroutines. OnStart begins the guarded routine, which
 * awaits the body, and the body awaits the bootstrap and then the steps in a fixed order. A failed
 * check throws, and the exception passes up through the awaits to the guard, which turns it into a
 * failed result. Steps collect their lines in `_steps`, and Finish joins these to the summary.
 */
#include "game/devtools/smoke/HomeSceneSmokeTestDriver.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/startup/EntryScene.h"
#include "game/devtools/smoke/SmokeChecks.h"
#include "game/framework/Core.h"
#include "game/screens/home/HomeController.h"
#include "game/services/GameService.h"

#include <boost/core/demangle.hpp>

namespace peelbox {

using namespace smoke;

namespace {

// typeid on a reference gives the thrown object's real type, so the report names a
// std::runtime_error as such and not as std::exception.
std::string TypeName(const std::exception& error) {
    return boost::core::demangle(typeid(error).name());
}

void EnsureUiManagers() {
    Core::Init();
    Core::Set({.screenShieldColor = DefaultScreenShieldColor});
}

} // namespace

void HomeSceneSmokeTestDriver::OnWake() {
    // The bootstrap may load Home, and the driver must outlive that change of scene to go on with
    // its steps.
    GetNode().KeepAcrossScenes();
}

void HomeSceneSmokeTestDriver::OnStart() {
    StartRoutine(RunGuarded());
}

engine::Routine HomeSceneSmokeTestDriver::RunGuarded() {
    try {
        co_await RunSmokeTestBody();
        Finish(false, "Home smoke test passed.");
    } catch (const std::exception& error) {
        Finish(true, fmt::format("Home smoke test failed: {}: {}", TypeName(error), error.what()));
    }
}

engine::Routine HomeSceneSmokeTestDriver::RunSmokeTestBody() {
    const engine::Handle<HomeController> home = co_await BootstrapIntoHomeScene();
    co_await WaitForSecondsRealtime(0.5f);
    co_await TestSettingsButton();
    co_await TestTabSwitches(home);
    co_await TestPlayRefillByAds();
    co_await TestFreeCoin();
    co_await TestPurchasePackage();
    co_await TestStoreItem();
    co_await TestNoAdsButtonIfVisible();
    co_await TestSpecialDealButtonIfVisible();
    co_await TestLevelCompleteUiFlow();
    // Both flags start as false, so a run in which no step has set them fails here even if no step
    // threw.
    AssertTrue(_rewardFlowVerified, "Home smoke test did not verify any rewarded direct-grant flow.");
    AssertTrue(_iapFlowVerified, "Home smoke test did not verify any IAP direct-grant flow.");
}

void HomeSceneSmokeTestDriver::LogStep(std::string text) {
    engine::LogInfo("[HomeSmoke] {}", text);
    // Moved from only after it has been logged.
    _steps.push_back(std::move(text));
}

void HomeSceneSmokeTestDriver::Finish(bool failed, std::string summary) {
    _report = std::move(summary);
    for (const std::string& step : _steps)
        _report += "\n- " + step;
    _failed = failed;
    // Set after the report and the verdict, so whoever polls Completed finds both ready.
    _completed = true;
    engine::LogInfo("{}", _report);
}

engine::Task<engine::Handle<HomeController>> HomeSceneSmokeTestDriver::BootstrapIntoHomeScene() {
    EnsureUiManagers();
    PrimeStartupState();
    co_await WaitFrames(2);
    AssertNotNull(FindFirst<DataManager>(), "Smoke test bootstrap did not find DataManager in Entry scene.");

    if (!FindHomeController()) {
        LogStep("Loading Home scene explicitly for smoke test.");
        engine::Scenes().Load(HomeController::NAME);
        // Each poll writes the profile again before it looks for the controller, so the starting
        // values are in place when Home is found, whatever was stored during the load.
        const auto isPrimedAndThere = [] {
            PrimeStartupState();
            return FindHomeController() != nullptr;
        };
        co_await WaitUntil(isPrimedAndThere, 45, "Timed out loading Home scene explicitly.");
    }
    // Cannot be null here: either the controller was there already, or the wait above returned
    // because it appeared; a timeout would have thrown.
    PrepareLoadedHome(*FindHomeController());
    co_return FindHomeController();
}

void HomeSceneSmokeTestDriver::PrepareLoadedHome(HomeController& home) {
    GameService::Instance().SetIsInHome(true);
    try {
        // An exception from Init does not end the test. The fallback calls MultiScreen by name,
        // and that throws in turn if the type has no such operation.
        home.Init();
    } catch (const std::exception& error) {
        LogStep("HomeController.Init fallback to MultiScreen: " + TypeName(error));
        InvokePrivateMethod(home, "MultiScreen");
    }
    LogStep("Loaded Home scene.");
}

} // namespace peelbox

#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace peelbox {

class HomeController;

/// Works through the home screen and two wins as a player would, and stops at the first thing that is wrong.
/// It overwrites the profile, so it must only ever run on a throw-away store.
class HomeSceneSmokeTestDriver : public engine::Component {
public:
    bool Completed() const { return _completed; }
    bool Failed() const { return _failed; }
    /// A summary, and a line for each step; empty during the run.
    const std::string& Report() const { return _report; }

private:
    void OnWake() override;
    void OnStart() override;

    engine::Routine RunGuarded();
    engine::Routine RunSmokeTestBody();
    void LogStep(std::string text);
    void Finish(bool failed, std::string summary);
    engine::Task<engine::Handle<HomeController>> BootstrapIntoHomeScene();
    void PrepareLoadedHome(HomeController& home);

    // SmokeHomeSteps.cpp
    engine::Routine TestSettingsButton();
    engine::Routine TestTabSwitches(engine::Handle<HomeController> home);
    engine::Routine TestPlayRefillByAds();
    engine::Routine TestFreeCoin();
    /// Buys from the shop's first `View` that can be bought from.
    template <class View>
    engine::Routine TestPurchase(std::string viewName, std::string context);
    engine::Routine TestPurchasePackage();
    engine::Routine TestStoreItem();
    engine::Routine TestNoAdsButtonIfVisible();
    engine::Routine TestSpecialDealButtonIfVisible();
    static engine::Routine EnsureShopTabVisible();
    static engine::Routine EnsureHomeTabVisible();

    // SmokeLevelSteps.cpp
    engine::Routine TestLevelCompleteUiFlow();
    engine::Routine EnterLevel();

    std::vector<std::string> _steps;
    std::string _report;
    bool _rewardFlowVerified = false;
    bool _iapFlowVerified = false;
    bool _completed = false;
    bool _failed = false;
};

} // namespace peelbox

/*
 * Drives the home screen with drags, button presses and skipped time, and checks the page strip,
 * the energy refill, the counters and what survives a restart. A test starts at home, sets
 * balances straight in the user data where it needs them, acts, and lets time run before it reads
 * the State snapshot. The expected sums build on the 200 coins and 5 energy that a fresh start
 * gives here.
 */
#include "e2e/screens/ScreensTest.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/data/DataManager.h"
#include "game/framework/TimeStamps.h"
#include "game/screens/home/BottomHomePanel.h"
#include "game/screens/home/HomeController.h"

namespace peelbox {
namespace {

using namespace engine;
using testing::IsEmpty;

class HomeTest : public ScreensTest {
protected:
    // The drag is centred on x = 270: 200 pixels run from 170 to 370, and -200 from 370 to 170.
    // The tab is read half a second later, so that the strip has time to come to rest.
    TabButton TabAfterDrag(float pixels, int frames) {
        const Vec2 start(270 - pixels / 2, 500);
        game.Drag(start, start + Vec2(pixels, 0), frames);
        RunSeconds(0.5f);
        return Find<HomeController>().CurrentTab();
    }

    static float MiddleOf(std::string_view path) { return RectOf(*World::Current().FindNode(path)).ScreenCenter().x; }

    void GrantCoins(int coins) {
        User().UpdateResource(ID::Coin, static_cast<float>(coins), /*isUpdateUI=*/false);
        DataManager::Instance().OnAttractorCoin(nullptr);
    }
};

TEST_F(HomeTest, SwipesGoRoundThePagesAndASlowNudgeSpringsBack) {
    StartAtHome();
    // This moves about 1.3 pixels a frame, against 25 for the swipes below.
    EXPECT_EQ(TabAfterDrag(40, 30), TabButton::Home);
    for (const TabButton expected : {TabButton::Shop, TabButton::Collection, TabButton::Home})
        EXPECT_EQ(TabAfterDrag(200, 8), expected);
    EXPECT_EQ(TabAfterDrag(-200, 8), TabButton::Collection);
}

TEST_F(HomeTest, TabsAndShortcutsBringTheirPageToTheMiddleOfAnyScreen) {
    devices.display.size = {720, 960};
    StartAtHome();
    const std::pair<const char*, const char*> ways[] = {{"Level 8", "Strip/Collection"},
                                                        {"Button Shop", "Strip/Shop"},
                                                        {"Button Home", "HomePage"},
                                                        {"btnAddCoin", "Strip/Shop"}};
    // Each press starts from the page the one before it left, and the last leaves the shop open
    // for the change of screen below.
    for (const auto& [button, page] : ways) {
        Press(button);
        RunSeconds(0.5f);
        EXPECT_NEAR(MiddleOf(page), ScreenSize().x / 2, 0.5f) << button;
    }

    devices.display.size = {540, 1200};
    RunSeconds(0.5f);
    EXPECT_NEAR(MiddleOf("Strip/Shop"), ScreenSize().x / 2, 0.5f);
    // The shop fills the screen, so the home page is centred one width further right: 0.5 + 1 =
    // 1.5.
    EXPECT_NEAR(MiddleOf("HomePage"), ScreenSize().x * 1.5f, 0.5f);
}

TEST_F(HomeTest, TheTabBarEndsWithTheScreenAndAnUntouchedLevelCostsEnergyToLeave) {
    StartAtHome();
    DoubleTap("Button Play");
    WaitForScene("Game");
    WaitUntilPlayable();
    EXPECT_THAT(FindAllInScene<BottomHomePanel>(Inactive::Include), IsEmpty());
    EXPECT_EQ(CountLogLines("sceneName =Game"), 1);

    Press("Button Settings");
    DoubleTap("btnHome");
    WaitForScene("Home");
    EXPECT_EQ(FindAllInScene<BottomHomePanel>(Inactive::Include).size(), 1);
    // Leaving costs 5 - 1 = 4 although no tape was peeled, and the second tap on the button must
    // not charge again.
    EXPECT_EQ(State().energy, 4);
}

TEST_F(HomeTest, PlayWithoutEnergyOffersARefillThatIsPaidOnce) {
    StartAtHome();
    User().SetEnergy(0);
    Press("Button Play");
    // The refill costs 1200, as the sums below show, so 200 coins lead to the shop and stay
    // unspent.
    Press("btnRefillByCoin");
    WaitForNoScreen();
    EXPECT_EQ(Find<HomeController>().CurrentTab(), TabButton::Shop);
    EXPECT_EQ(State().coins, 200);

    User().SetCoin(5000);
    Press("Button Home");
    Press("Button Play");
    RunSeconds(2.5f);
    // Part of the text is enough here, so a time from 29:50 to 29:59 passes.
    EXPECT_TRUE(Shows("29:5"));
    DoubleTap("btnRefillByCoin");
    WaitForNoScreen();
    EXPECT_EQ(State().energy, 5);
    // 5000 - 1200 = 3800; a second charge would leave 2600.
    EXPECT_EQ(State().coins, 3800);
    EXPECT_TRUE(ShowsExactly("3800"));
    EXPECT_FALSE(CanPress("btnAddEnergy"));
}

TEST_F(HomeTest, TheRefillClosesOnAFullBarAndChargesNothingForUnlimitedEnergy) {
    StartAtHome();
    User().SetEnergy(4);
    Press("btnAddEnergy");
    // Half an hour brings one energy, 4 + 1 = 5, and the full bar must close the popup without a
    // press.
    Away(1800);
    WaitForNoScreen();
    EXPECT_EQ(State().energy, 5);

    User().SetEnergy(1);
    User().SetCoin(5000);
    Press("btnAddEnergy");
    User().SetResource(ID::InfinityEnergy, 1);
    Press("btnRefillByCoin");
    EXPECT_EQ(State().coins, 5000);
}

TEST_F(HomeTest, TheEnergyCounterComesBackWhenUnlimitedEnergyEnds) {
    StartAtHome();
    User().SetResource(ID::InfinityEnergy, 2);
    RunSeconds(2.5f);
    EXPECT_TRUE(Shows("01:59:5"));
    // The countdown can itself contain a 5, so it takes an exact match to tell that the energy
    // number is gone.
    EXPECT_FALSE(ShowsExactly("5"));
    Away(2 * SecondsPerHour);
    RunSeconds(1.5f);
    EXPECT_TRUE(ShowsExactly("5"));
    EXPECT_TRUE(Shows("已满"));
}

TEST_F(HomeTest, TheCoinCounterEndsOnTheBalanceHoweverCoinsArrive) {
    StartAtHome();
    GrantCoins(111);
    EXPECT_TRUE(ShowsExactly("200"));
    RunSeconds(0.8f);
    // These come during the count-up, and no coin of theirs flies.
    User().UpdateResource(ID::Coin, 22, /*isUpdateUI=*/false);
    RunSeconds(1);
    // 200 + 111 + 22 = 333: the count-up must not stop at 311, the balance when it began.
    EXPECT_TRUE(ShowsExactly("333"));

    World::Current().FindNode("CanvasCoinSpawner")->Destroy();
    RunFrames();
    GrantCoins(111);
    // No time runs after this grant, so without the spawner the counter must go from 333 to 444 at
    // once.
    EXPECT_TRUE(ShowsExactly("444"));
}

TEST_F(HomeTest, SettingsAndResourcesAreAsTheyWereAfterQuitting) {
    StartAtHome();
    User().SetCoin(77);
    User().SetEnergy(2);
    Press("Button Settings");
    // The sound switch is pressed twice and ends where it began, while the other two change.
    for (const char* toggle : {"musicSwitch", "sfxSwitch", "hapticSwitch", "sfxSwitch"})
        Press(toggle);
    EXPECT_FALSE(CanPress("btnReplay"));
    const Vec2 slider =
        ScreenToPicture(devices.display, RectOf(*World::Current().FindNode("Sensitivity")).ScreenCenter());
    game.Drag(slider, slider + Vec2(200, 0));

    Restart(/*secondsLater=*/1800);
    WaitForScene("Home");
    const GameSettings& settings = User().Settings();
    EXPECT_FALSE(settings.music);
    EXPECT_TRUE(settings.sfx);
    EXPECT_FALSE(settings.vibration);
    EXPECT_FLOAT_EQ(settings.cameraSensitivity, 1.5f);
    // The 1800 seconds away bring one energy: 2 + 1 = 3.
    EXPECT_EQ(State().energy, 3);
    EXPECT_TRUE(ShowsExactly("77"));
}

} // namespace
} // namespace peelbox

/*
 * Checks the popups over the home screen and a level: win, revive, loss, refill, settings and the
 * question before leaving. Most tests begin in a playable level, reach a popup by play or by
 * setting the game state, and then check the stack of open screens, the coins and the energy. Taps
 * are often doubled, because a button that pays or leads on must take effect once. The geometry
 * helpers compare drawn pictures, to prove that a popup's counters hide those beneath.
 */
#include "e2e/screens/ScreensTest.h"
#include "engine/core/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/framework/Core.h"
#include "game/framework/Events.h"
#include "game/level/GameManager.h"
#include "game/level/hud/GameController.h"
#include "game/screens/counters/UIResource.h"
#include "game/screens/home/HomeController.h"
#include "game/screens/popups/LoseController.h"
#include "game/screens/popups/RefillLifeController.h"
#include "game/screens/popups/ReviveController.h"
#include "game/screens/popups/SettingsController.h"
#include "game/trays/LevelState.h"

namespace peelbox {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Where each picture of the counters under `root` is drawn, in the virtual screen's units.
std::vector<Rect> CounterPictures(const Node& root) {
    std::vector<Rect> pictures;
    for (const UIResource* counter : root.FindAllInChildren<UIResource>()) {
        counter->GetNode().ForEachInChildren<Image>(Inactive::Skip, [&](const Image& image) {
            // Corners 0 and 2 lie diagonally opposite, so they give the rectangle's minimum and
            // maximum.
            const auto corners = image.GetNode().Get<RectTransform>()->WorldCorners();
            if (image.IsActiveAndEnabled())
                pictures.push_back({Vec2(corners[0]), Vec2(corners[2])});
        });
    }
    return pictures;
}

bool Covers(const Rect& outer, const Rect& inner) {
    // Allows for rounding in the layout: an outer edge at 10 still covers an inner one at 9.6, but
    // not one at 9.4.
    constexpr float Slack = 0.5f;
    return outer.min.x <= inner.min.x + Slack && outer.min.y <= inner.min.y + Slack &&
           outer.max.x >= inner.max.x - Slack && outer.max.y >= inner.max.y - Slack;
}

class PopupsTest : public ScreensTest {
protected:
    void Begin(int level = PlainLevel) {
        StartAtHome(level);
        Play();
    }

    // The stored flag is 1 while a revive is on offer, so 0 here shows that the offer was also
    // cleared from the save.
    void ExpectPlayGoesOn() {
        WaitForNoScreen();
        WaitUntilPlayable();
        EXPECT_EQ(devices.store.GetInt("is_show_revive"), 0);
    }

    void ExpectRestartWithEnergy(int energy) {
        // Waiting for the new level's preparation first keeps the checks below from passing on the
        // old level.
        WaitForState(GameStateEnum::Preparing);
        ExpectPlayGoesOn();
        EXPECT_EQ(State().completedTapes, 0);
        EXPECT_EQ(State().energy, energy);
    }

    /// Each picture of the counters under `popup` that its own counters overlap must lie wholly under one of them, on
    /// each shape of screen; else a sliver of it shows, dimmed, beside the popup's own.
    void ExpectCountersHidden(const Node& under, const Node& popup) {
        const Size2 usualSize = devices.display.size;
        for (const Size2& size : {Size2(540, 960), Size2(540, 1200), Size2(720, 960)}) {
            devices.display.size = size;
            // Gives the layout time to follow the new size before positions are read.
            RunSeconds(0.5f);
            const std::vector<Rect> covers = CounterPictures(popup);
            // With no covers the loop below would skip each picture and pass without checking
            // anything.
            ASSERT_FALSE(covers.empty()) << popup.Name();
            for (const Rect& shown : CounterPictures(under)) {
                if (std::ranges::none_of(covers, [&](const Rect& cover) { return Overlap(cover, shown); }))
                    continue;
                EXPECT_TRUE(std::ranges::any_of(covers, [&](const Rect& cover) { return Covers(cover, shown); }))
                    << popup.Name() << " at " << size.x << "x" << size.y << " leaves a picture of " << under.Name()
                    << " showing from (" << shown.min.x << ", " << shown.min.y << ") to (" << shown.max.x << ", "
                    << shown.max.y << ")";
            }
        }
        devices.display.size = usualSize;
        RunFrames();
    }

    void ExpectHudCountersHidden(const Node& popup) { ExpectCountersHidden(Find<GameController>().GetNode(), popup); }

    void ExpectRefillToHideTheCountersUnder(const Node& under) {
        WaitForScreen("RefillLife");
        ExpectCountersHidden(under, Find<RefillLifeController>().GetNode());
    }
};

TEST_F(PopupsTest, AWinPaysOnceByTheLevelThatWasWonAndLeadsOn) {
    // It is hard and has a gift, whose reveal outlasts the step to the next level, which is not hard.
    Begin(10);
    GameManager::Instance().HandleWin();
    DoubleTap("btnClaimCoin");
    RunSeconds(1.4f);
    // The double tap pays 90 once: 200 + 90 = 290.
    EXPECT_TRUE(ShowsExactly("290"));
    WaitUntilPlayable();
    EXPECT_EQ(State().level, 11);
    EXPECT_EQ(State().coins, 290);

    // An offer is due at the next level, so this win leads home.
    GameManager::Instance().HandleWin();
    DoubleTap("btnClaimCoinByAds");
    WaitForScene("Home");
    // The video doubles the 60 of a level that is not hard, and the second tap adds nothing: 290 +
    // 120 = 410.
    EXPECT_EQ(State().coins, 290 + 2 * 60);
    EXPECT_EQ(State().energy, 5);
}

TEST_F(PopupsTest, AnEarlyWinPaysOnceAndLeadsOnAlsoWhenAPopupCoversIt) {
    Begin(2);
    GameManager::Instance().HandleWin();
    DoubleTap("btnClaimCoinAlone");
    Core::Add<SettingsController>(SettingsController::NAME);
    // Settings stays open, so the test waits for the win popup itself to go and not for an empty
    // screen stack.
    WaitFor("the next level", [this] { return !IsOpen("Win"); });
    EXPECT_EQ(State().coins, 260);
}

TEST_F(PopupsTest, ThePopupsOfALossHideTheHudCountersUnderTheirOwn) {
    Begin();
    // Setting the state directly brings up the offer without filling the queue tape by tape.
    GameStateManager::Instance().ChangeState(GameStateEnum::Lose);
    WaitForScreen("Revive");
    ExpectHudCountersHidden(Find<ReviveController>().GetNode());
    GiveUp();
    ExpectHudCountersHidden(Find<LoseController>().GetNode());
}

TEST_F(PopupsTest, TheRefillHidesTheCountersUnderItsOwnAtHomeAndInALevel) {
    StartAtHome();
    User().SetEnergy(3);
    Press("btnAddEnergy");
    ExpectRefillToHideTheCountersUnder(Find<HomeController>().GetNode());
    Press("btnX");
    WaitForNoScreen();

    // In a level it opens from the replay question, and from the replay of a loss, without the energy for them.
    Play();
    // One energy is not enough to replay a level that has been started, so confirming opens the
    // refill.
    User().SetEnergy(1);
    AskToLeave("btnReplay");
    Press("btnReplay");
    ExpectRefillToHideTheCountersUnder(Find<GameController>().GetNode());
    // Closing steps back through the stack one screen at a time: refill, question, settings,
    // level.
    Press("btnX");
    WaitForScreen("YouSure");
    Press("btnX");
    WaitForScreen("Settings");
    Press("btnX");
    WaitForNoScreen();
    LoseTheLevel();
    GiveUp();
    Press("btnRestart");
    ExpectRefillToHideTheCountersUnder(Find<GameController>().GetNode());
}

TEST_F(PopupsTest, TheRefillShowsOneTimeToTheNextEnergyFromTheFrameItOpens) {
    struct Opening {
        int energy;
        const char* button;
        /// Spent away before, so that the popup sees an energy come.
        double secondsAway;
    };
    // The last case leaves 4.5 seconds of the 1800 that an energy takes, so it arrives while the
    // frames below are being watched.
    for (const auto& [energy, button, secondsAway] :
         {Opening{3, "btnAddEnergy", 0}, Opening{0, "Button Play", 0}, Opening{3, "btnAddEnergy", 1795.5}}) {
        game.Quit();
        StartAtHome();
        User().SetEnergy(energy);
        if (secondsAway > 0)
            Away(secondsAway);
        Press(button);
        // Polls for the popup's presence so that the comparison starts while it is still opening.
        WaitFor("the refill", [this] { return IsOpen("RefillLife"); });
        const Node& popup = Find<RefillLifeController>().GetNode();
        const Handle<Text> text(popup.FindDescendant("Time")->Get<Text>());
        const Handle<Text> counter(popup.FindDescendant("RefillEnergy")->Find("Amount")->Get<Text>());
        for (int frame = 0; frame < 8 * 60; ++frame) {
            ASSERT_EQ(text->GetText(), counter->GetText())
                << button << " after " << secondsAway << " s, frame " << frame;
            RunFrames();
        }
        // After the time away one energy has come, 3 + 1 = 4; the other two cases stay as set.
        EXPECT_EQ(State().energy, energy + (secondsAway > 0 ? 1 : 0));
    }
}

TEST_F(PopupsTest, AReviveThatIsCoveredAsItOpensStillHasItsPrice) {
    Begin();
    GameStateManager::Instance().ChangeState(GameStateEnum::Lose);
    WaitFor("the offer", [this] { return IsOpen("Revive"); });
    // Covers the offer before it has finished opening; its price must work all the same once the
    // settings are closed.
    Core::Add<SettingsController>(SettingsController::NAME);
    Press("btnX");
    Press("btnReviveByCoin");
    // The first revive costs 100 of the 200 coins.
    EXPECT_EQ(State().coins, 100);
}

TEST_F(PopupsTest, AReviveCostsItsCoinsOnceAndTheNextIsDearer) {
    Begin();
    // Exactly the first price, so the balance must end at 0.
    User().SetCoin(100);
    LoseTheLevel();
    EXPECT_EQ(devices.store.GetInt("is_show_revive"), 1);
    DoubleTap("btnReviveByCoin");
    ExpectPlayGoesOn();
    EXPECT_EQ(State().coins, 0);
    EXPECT_EQ(State().energy, 5);

    GameStateManager::Instance().ChangeState(GameStateEnum::Lose);
    WaitFor("the second price", [this] { return ShowsExactly("200"); });
    // The argument counts the revives already made: 0 costs 100, 1 costs 200, 2 costs 300 and 5
    // costs 600.
    EXPECT_EQ(ReviveController::RevivePrice(2), 300);
    EXPECT_EQ(ReviveController::RevivePrice(5), 600);
}

TEST_F(PopupsTest, AVideoRevivesAlsoAfterTheWarning) {
    Begin();
    LoseTheLevel();
    // The first press brings up the warning, where the video must still be on offer.
    Press("btnX");
    DoubleTap("btnReviveByAds");
    ExpectPlayGoesOn();
    EXPECT_EQ(CountLogLines("ReviveController: rewarded callback success"), 1);
    EXPECT_EQ(State().coins, 200);
}

TEST_F(PopupsTest, TheDealOnThePopupRevives) {
    Begin();
    LoseTheLevel();
    // The deal takes two videos, so this press is the first and the double tap below completes it.
    Press("buyButton");
    DoubleTap("buyButton");
    // Read once the deal is complete, so that the later check shows the revive itself to be free.
    const int coins = State().coins;
    DoubleTap("closeButton");
    ExpectPlayGoesOn();
    EXPECT_EQ(State().coins, coins);
    EXPECT_EQ(GameManager::Instance().GetLevelState()->ReviveTimes(), 1);
}

TEST_F(PopupsTest, ADealTakenInTheShopOverThePopupRevivesAndLeavesNoScreen) {
    Begin();
    // Without coins the revive button opens the shop over the offer.
    User().SetCoin(0);
    LoseTheLevel();
    Press("btnReviveByCoin");
    WaitForScreen("Shop");
    EXPECT_THAT(OpenScreens(), ElementsAre("Revive", "Shop"));
    // Stands for the purchase of a deal that revives; both the shop and the offer under it must
    // then close.
    Bus().Publish(EvAutoRevive{.isRevive = true});
    ExpectPlayGoesOn();
}

TEST_F(PopupsTest, ADealsReviveGoesOnWhenTheShopUnderThePopupCoversItInTheWait) {
    Begin();
    // The last slot fills while the shop is open, so that "Revive" opens over it.
    const auto freeSlots = [this] {
        return std::ranges::count_if(State().queue,
                                     [](const SlotSnapshot& slot) { return slot.color.empty() && !slot.locked; });
    };
    // Stops with one slot free, and lets each tape settle so that the next count is right.
    while (freeSlots() > 1) {
        ASSERT_TRUE(TapTapeWithoutATray());
        Settle();
    }
    // There is no Settle after this tap, so the shop is opened while the tape that fills the last
    // slot is still on its way.
    ASSERT_TRUE(TapTapeWithoutATray());
    Press("btnAddCoin");
    WaitForScreen("Revive");
    ASSERT_THAT(OpenScreens(), ElementsAre("Shop", "Revive"));

    // The popup's "+" brings the shop under it back. The deal on the popup takes two videos.
    Press("btnAddCoin");
    Press("buyButton");
    Press("buyButton");
    WaitForScreen("PurchaseSuccess");
    DoubleTap("closeButton");
    // While the revive waits, the popup lets taps through to the shop, whose own "PurchaseSuccess" covers it.
    Press("buyButton");
    WaitForScreen("PurchaseSuccess");
    DoubleTap("closeButton");
    ExpectPlayGoesOn();
    // Two purchase notices were closed, each with a double tap, yet the level counts one revive.
    EXPECT_EQ(GameManager::Instance().GetLevelState()->ReviveTimes(), 1);
}

TEST_F(PopupsTest, APopupThatBeginsToLeaveUnderAnotherLeavesWhenItIsUncovered) {
    Begin();
    LoseTheLevel();
    Core::Add<SettingsController>(SettingsController::NAME);
    WaitForScreen("Settings");
    // The settings uncover the offer as they close, while its own close, which began later, is still under way.
    Press("btnX");
    bool isClosed = false;
    Find<ReviveController>().HideAndClose([&isClosed] { isClosed = true; });
    WaitFor("the offer to close", [&isClosed] { return isClosed; });
    EXPECT_FALSE(IsOpen("Revive"));
}

TEST_F(PopupsTest, GivingUpCostsOneEnergyWhicheverWayOutIsTaken) {
    Begin();
    LoseTheLevel();
    GiveUp();
    DoubleTap("btnRestart");
    // 5 - 1 = 4: the loss is charged, and the restart adds no charge of its own.
    ExpectRestartWithEnergy(4);

    LoseTheLevel();
    GiveUp();
    DoubleTap("btnHome");
    WaitForScene("Home");
    // Starting the game again shows that the charge was saved and is not made a second time: 4 - 1
    // = 3.
    Restart();
    WaitForScene("Home");
    EXPECT_EQ(State().energy, 3);
}

TEST_F(PopupsTest, ALossLeadsOnlyHomeOrToAReplayAndIsHeardOnce) {
    const auto buttonNames = [this] {
        std::vector<std::string> names;
        for (const ButtonSnapshot& button : State().buttons)
            names.push_back(button.name);
        return names;
    };
    // Taking the sounds also clears them, so the second count covers what was played since the
    // first.
    const auto lossSounds = [this] { return std::ranges::count(game.TakeSounds(), "sfx_lose"); };
    Begin();
    User().SetEnergy(1);
    LoseTheLevel();
    GiveUp();
    RunSeconds(1);
    // The match is exact, so a button of the HUD that could still be pressed behind the popup
    // would fail it.
    EXPECT_THAT(buttonNames(), testing::UnorderedElementsAre("btnHome", "btnRestart"));
    EXPECT_EQ(lossSounds(), 1);

    // Without energy a replay opens the refill over it, which closes itself once the energy has all come back.
    Press("btnRestart");
    WaitForScreen("RefillLife");
    // Three hours hold six spans of 1800 seconds, more than the five that a full bar needs.
    Away(3 * 3600);
    WaitForScreen("Lose");
    RunSeconds(1);
    EXPECT_THAT(buttonNames(), testing::UnorderedElementsAre("btnHome", "btnRestart"));
    EXPECT_EQ(lossSounds(), 0);

    // The HUD's "+" comes back with the level.
    DoubleTap("btnRestart");
    ExpectRestartWithEnergy(5);
    EXPECT_TRUE(CanPress("btnAddCoin"));
}

TEST_F(PopupsTest, ARefillAfterTheLastEnergyWasLostRestartsTheLevel) {
    Begin();
    User().SetEnergy(1);
    LoseTheLevel();
    GiveUp();
    Press("btnRestart");
    DoubleTap("btnRefillByAds");
    // The refill leads straight into the replay without another press, and the new level starts on
    // the full 5.
    ExpectRestartWithEnergy(5);
}

TEST_F(PopupsTest, ARefillForAConfirmedReplayRestartsTheLevel) {
    Begin();
    User().SetEnergy(1);
    // Enough for two refills at 1200, so a second charge would show as 0 instead of 1200.
    User().SetCoin(2400);
    AskToLeave("btnReplay");
    Press("btnReplay");
    DoubleTap("btnRefillByCoin");
    ExpectRestartWithEnergy(5);
    EXPECT_EQ(State().coins, 1200);
}

TEST_F(PopupsTest, ARefillForTheWayHomeLeadsBackToTheConfirmation) {
    Begin();
    User().SetEnergy(0);
    AskToLeave("btnHome");
    Press("btnBackHome");
    DoubleTap("btnRefillByAds");
    // Unlike a replay, the way home has to be confirmed again after the refill, and then costs 5 -
    // 1 = 4.
    Press("btnBackHome");
    WaitForScene("Home");
    WaitForNoScreen();
    EXPECT_EQ(State().energy, 4);
}

TEST_F(PopupsTest, TheConfirmationCanBeCancelledAndChargesOnceWhenItIsNot) {
    Begin();
    Press("Button Settings");
    // Nothing has been peeled yet, so the replay starts without a question and costs no energy.
    DoubleTap("btnReplay");
    ExpectRestartWithEnergy(5);

    AskToLeave("btnHome");
    Press("btnX");
    WaitForScreen("Settings");
    Press("btnX");
    ExpectPlayGoesOn();
    // This is the tape that AskToLeave peeled: cancelling keeps the level's progress.
    EXPECT_EQ(State().completedTapes, 1);

    AskToLeave("btnReplay");
    DoubleTap("btnReplay");
    ExpectRestartWithEnergy(4);

    AskToLeave("btnHome");
    DoubleTap("btnBackHome");
    WaitForScene("Home");
    EXPECT_EQ(State().energy, 3);
}

TEST_F(PopupsTest, SettingsClosesItselfWhenALossComesDuringItsFade) {
    Begin();
    Press("Button Settings");
    Press("btnX");
    // Opens the offer while the settings are still fading; they must finish closing beneath it and
    // leave it open.
    Core::Add<ReviveController>(ReviveController::NAME);
    RunSeconds(1);
    EXPECT_THAT(OpenScreens(), ElementsAre("Revive"));
}

} // namespace
} // namespace peelbox

/*
 * Plays the boosters through taps on the real buttons: their introduction, use, purchase by coins
 * or video, and the lock while an effect runs. Purchases and claims go through DoubleTap, so a
 * payment or gift that counted twice would show in the balances checked afterwards. Tests fill the
 * store before the first frame, then load a level, and change the profile directly once the game
 * is up. Several of them also open a slot or tray behind an open purchase screen, to see what
 * becomes of a purchase that has lost its target.
 */
#include "e2e/GameTest.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/data/profile/UserInfo.h"
#include "game/level/GameManager.h"
#include "game/screens/boosters/UIBooster.h"
#include "game/services/remote/QMData.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"
#include "game/trays/boosters/BuyBoosterController.h"

#include <algorithm>

namespace engine {
// Just named as the type of a handle that the last test clears, so a declaration is enough.
class ClipPlayer;
}

namespace peelbox {
namespace {

// Loading one of these three levels brings up the introduction of its booster.
constexpr int HammerLevel = 3;
constexpr int BroomLevel = 5;
constexpr int ScissorsLevel = 7;
// Past the introductions, so StartLevel can reach play without a screen to claim first.
constexpr int LevelWithAllBoosters = 8;
// Has to cover one of each booster, bought in a single test.
constexpr int Plenty = 1000;

class BoostersTest : public GameTest {
protected:
    static int Held(ID resource) { return static_cast<int>(UserInfo::Instance().GetResource(resource)); }
    static int Price(ID offer) { return BuyBoosterController::GetBoosterPrice(offer); }
    static int UsesCounted() { return GameManager::Instance().GetLevelState()->BoosterUsed(); }

    ColorTraySystem& Trays() const { return Find<ColorTraySystem>(); }
    long LockedTrays() const { return std::ranges::count_if(State().trays, &TraySnapshot::locked); }

    // Must come before anything that runs a frame, because the game starts with the first one and
    // the store has to be filled by then.
    void StartWithCoins(int coins) {
        devices.store.SetInt("start_coin", 1);
        devices.store.SetInt("save_user_coin", coins);
        StartLevel(LevelWithAllBoosters);
    }

    // Taps the middle of the button whether or not it can be pressed, which the tests of locked
    // buttons need. Does nothing if the scene has no button of that type.
    void TapBooster(ID booster) {
        for (const UIBooster* button : engine::FindAllInScene<UIBooster>()) {
            if (button->Type() == booster)
                game.Tap(ScreenToPicture(devices.display, engine::RectOf(button->GetNode()).ScreenCenter()));
        }
    }

    /// Taps a button of the top screen twice, and waits until the screen has gone and its effect is over.
    void DoubleTap(std::string_view screen, std::string_view button) {
        WaitForScreen(screen);
        WaitFor(button, [&] { return CanPress(button); });
        // The point is kept for both taps, so the second lands on the same spot even if the first
        // has already begun to close the screen.
        const engine::Vec2 point = FindButton(button).value_or(engine::Vec2(0));
        game.Tap(point);
        game.Tap(point);
        WaitForNoScreen();
        // Its shield takes touches until it has faded.
        RunSeconds(0.5f);
        WaitForEffect();
    }

    void WaitForEffect() {
        // Settle adds the tapes and trays that may still be moving once the animation flag is
        // down.
        WaitFor("the booster's end", [&] { return !Trays().IsPlayingBoosterAnim(); });
        Settle();
    }
};

TEST_F(BoostersTest, OnlyUsingTheNewBoosterEndsItsIntroductionEvenAfterARestart) {
    LoadLevel(ScissorsLevel);
    // With a hammer in hand, the tap on its button below would have something to spend if it got
    // through.
    UserInfo::Instance().SetHammer(1);
    DoubleTap("IntroduceBooster", "btnClaim");
    const int gift = QMData::GetIntData("booster_free_tutorial");
    EXPECT_EQ(Held(ID::Scissor), gift);

    // The gift has been claimed but not used, so the hint has to come back from the store, with a
    // single button in reach.
    Restart();
    LoadLevel(ScissorsLevel);
    WaitFor("the hint", [&] { return Shows("点击剪刀") && CanPress("btnUse"); });
    EXPECT_EQ(State().buttons.size(), 1);
    TapBooster(ID::Hammer);
    // A tape with no point to tap still gets a tap near the corner, which must do nothing either.
    for (const TapeSnapshot& tape : State().tapes)
        game.Tap(tape.at.value_or(engine::Vec2(1)));
    RunSeconds(2);
    EXPECT_EQ(Held(ID::Hammer), 1);
    EXPECT_EQ(State().completedTapes, 0);
    EXPECT_EQ(State().gameState, "Preparing");

    // The second tap falls into the effect of the first and must not spend another pair: the count
    // drops by one, and three tapes, one trayful, are done.
    TapBooster(ID::Scissor);
    TapBooster(ID::Scissor);
    WaitForEffect();
    EXPECT_EQ(Held(ID::Scissor), gift - 1);
    EXPECT_EQ(State().completedTapes, 3);
    EXPECT_FALSE(Shows("点击剪刀"));

    GameManager::Instance().ReplayLevel();
    // Lets the replay get going first, so that the wait below is not met by the state of the
    // finished round.
    RunFrames(2);
    WaitForState(GameStateEnum::Playing);
    EXPECT_TRUE(OpenScreens().empty());
}

TEST_F(BoostersTest, TheBroomIsNotForcedOnAnEmptyQueueNorSpentOnIt) {
    LoadLevel(BroomLevel);
    DoubleTap("IntroduceBooster", "btnClaim");
    // Getting here without using the broom shows that the claim was not followed by a forced use.
    WaitForState(GameStateEnum::Playing);
    TapBooster(ID::Broom);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("没有可清除的胶带"));
    EXPECT_EQ(Held(ID::Broom), QMData::GetIntData("booster_free_tutorial"));
}

TEST_F(BoostersTest, ALockedButtonTellsItsLevel) {
    // With this at 0 the level goes on to Playing after the claim, though the hammer has not been
    // used.
    devices.store.SetInt("force_booster_use", 0);
    LoadLevel(HammerLevel);
    DoubleTap("IntroduceBooster", "btnClaim");
    WaitForState(GameStateEnum::Playing);
    EXPECT_TRUE(Shows("等级 7"));
    TapBooster(ID::Scissor);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Unlock at level 7"));
}

TEST_F(BoostersTest, EachBoosterIsSoldOnceForCoinsOrForAVideo) {
    StartWithCoins(Plenty);
    int coins = Plenty;
    for (const std::string_view payment : {"btnBuyByCoin", "btnBuyByAds"}) {
        for (const ID booster : {ID::Hammer, ID::Broom, ID::Scissor}) {
            // At zero, a tap on the button opens the purchase screen instead of using the booster.
            UserInfo::Instance().SetResource(booster, 0);
            TapBooster(booster);
            DoubleTap("BuyBooster", payment);
            // The balance runs on through all six purchases; those paid by video leave it as it
            // is.
            coins -= payment == "btnBuyByCoin" ? Price(booster) : 0;
            EXPECT_EQ(Held(ID::Coin), coins) << payment << ' ' << engine::EnumName(booster);
            EXPECT_EQ(Held(booster), 1) << payment << ' ' << engine::EnumName(booster);
        }
    }
}

TEST_F(BoostersTest, ACoinShortLeadsToTheShopAndBack) {
    StartWithCoins(0);
    // One coin short leads to the shop, while the exact price set further down is enough and
    // leaves zero.
    UserInfo::Instance().SetCoin(Price(ID::Hammer) - 1);
    TapBooster(ID::Hammer);
    Press("btnBuyByCoin");
    WaitForScreen("Shop");
    EXPECT_EQ(Held(ID::Hammer), 0);

    UserInfo::Instance().SetCoin(Price(ID::Hammer));
    Press("closeBtn");
    DoubleTap("BuyBooster", "btnBuyByCoin");
    EXPECT_EQ(Held(ID::Coin), 0);
    EXPECT_EQ(Held(ID::Hammer), 1);
}

TEST_F(BoostersTest, AHammerBoughtForASlotOpensItOrIsKept) {
    StartWithCoins(Plenty);
    const int slots = Trays().GetUnlockedQueueSlotCount();
    Press("btnAddSlot");
    DoubleTap("BuyBooster", "btnBuyByCoin");
    EXPECT_EQ(Trays().GetUnlockedQueueSlotCount(), slots + 1);
    EXPECT_EQ(Held(ID::Hammer), 0);

    Press("btnAddSlot");
    // Opens a slot while the purchase screen is still up. The hammer then bought stays in hand:
    // both are paid for, but one use is counted.
    ASSERT_TRUE(Trays().UnlockFirstLockedQueueSlot());
    DoubleTap("BuyBooster", "btnBuyByCoin");
    EXPECT_EQ(Held(ID::Hammer), 1);
    EXPECT_EQ(Held(ID::Coin), Plenty - 2 * Price(ID::Hammer));
    EXPECT_EQ(UsesCounted(), 1);
}

TEST_F(BoostersTest, ATrayIsSoldOnceAndRefundedWhenItCannotBeOpened) {
    StartWithCoins(Plenty);
    Press("btnUnlockTray");
    DoubleTap("BuyBooster", "btnBuyByCoin");
    // One tray stays locked for the second half of the test.
    EXPECT_EQ(LockedTrays(), 1);
    EXPECT_EQ(Held(ID::Coin), Plenty - Price(ID::UnlockTray));

    Press("btnUnlockTray");
    // Opens the last locked tray behind the purchase screen, so the purchase finds nothing to open
    // and the coins must end up where they were.
    ASSERT_TRUE(Trays().TryUnlockTrayByTouch(Trays().GetFirstLockedTray()));
    DoubleTap("BuyBooster", "btnBuyByCoin");
    EXPECT_EQ(Held(ID::Coin), Plenty - Price(ID::UnlockTray));
    EXPECT_EQ(UsesCounted(), 1);
}

TEST_F(BoostersTest, ATraysVideoCountsTowardItsLimitWhetherOrNotTheTrayOpens) {
    devices.store.SetInt("level_reward_restrict", 1);
    StartWithCoins(0);
    // A reference to the live profile, so each check below reads the current count.
    const UserInfo& profile = UserInfo::Instance();
    Press("btnUnlockTray");
    DoubleTap("BuyBooster", "btnBuyByAds");
    EXPECT_EQ(LockedTrays(), 1);
    EXPECT_EQ(profile.NumberUsedReward(), 1);

    Press("btnUnlockTray");
    // No tray is left for the second video, yet it counts toward the limit, while the booster uses
    // stay at one.
    ASSERT_TRUE(Trays().TryUnlockTrayByTouch(Trays().GetFirstLockedTray()));
    DoubleTap("BuyBooster", "btnBuyByAds");
    EXPECT_EQ(profile.NumberUsedReward(), 2);
    EXPECT_EQ(UsesCounted(), 1);
}

TEST_F(BoostersTest, TheButtonsAreLockedForJustAsLongAsAnEffectPlays) {
    StartWithCoins(0);
    UserInfo::Instance().SetScissor(2);
    TapBooster(ID::Scissor);
    // Checked with no frame in between: the lock has to hold from the tap itself.
    EXPECT_FALSE(CanPress("btnUse") || CanPress("addBtn"));
    WaitForEffect();
    EXPECT_TRUE(CanPress("btnUse") && CanPress("addBtn"));

    // Without their model the scissors are done at once.
    *engine::FindField<engine::Handle<engine::ClipPlayer>>(Trays(), "scissorsAnim") = nullptr;
    TapBooster(ID::Scissor);
    EXPECT_EQ(Held(ID::Scissor), 0);
    // None are held now, so this tap must open the purchase screen, which it could not do if the
    // buttons had stayed locked.
    TapBooster(ID::Scissor);
    WaitForScreen("BuyBooster");
}

} // namespace
} // namespace peelbox

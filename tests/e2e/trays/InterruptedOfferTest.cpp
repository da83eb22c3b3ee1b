/*
 * Opens the "BuyBooster" offer just before the level beneath it is won or lost, then checks which
 * screen is left and what became of the payment. Slow peels, or a queue cut to nothing, decide the
 * level at the chosen moment. A bought item may arrive late, be refunded or still be delivered,
 * and each test compares the trays, coins or boosters afterwards.
 */
#include "e2e/trays/TrayAreaTest.h"
#include "engine/scene/ComponentType.h"
#include "game/data/profile/UserInfo.h"
#include "game/services/Constant.h"
#include "game/trays/boosters/BuyBoosterController.h"

namespace peelbox {
namespace {

/// "BuyBooster" is open while a slow peel goes on to decide the level.
class InterruptedOfferTest : public TrayAreaTest {
protected:
    static constexpr int Coins = 5000;
    static constexpr Board SlowPeels{.peelSeconds = 3};

    void OpenTrayOffer() {
        UserInfo::Instance().SetCoin(Coins);
        Press("btnUnlockTray");
        WaitForScreen("BuyBooster");
    }
};

TEST_F(InterruptedOfferTest, AWinClosesItAndAVideoThatEndsLaterStillPays) {
    Play("RRROOO", SlowPeels);
    // With an activity present and the test flag off, pressing the advert button pays nothing yet.
    // The test itself ends the video later through GrantReward, after the win has closed the
    // offer.
    devices.host.hasActivity = true;
    *engine::FindField<bool>(Constant::Instance(), "isTest") = false;
    Tap("RRROOO");
    BuyBoosterController::Open(ID::Broom);
    Press("btnBuyByAds");
    WaitForScreen("Win");
    RunSeconds(0.5f);
    EXPECT_THAT(OpenScreens(), testing::ElementsAre("Win"));

    EXPECT_EQ(State().broom, 0);
    Constant::Instance().GrantReward();
    EXPECT_EQ(State().broom, 1);
}

TEST_F(InterruptedOfferTest, ALossClosesItForGood) {
    Play("RRROOOYYYBBB", SlowPeels);
    // Five tapes are enough to fill the queue, but they are still peeling, which leaves time to
    // open the offer before the loss.
    Tap("YYBBY");
    OpenTrayOffer();
    WaitForScreen("Revive");
    Press("btnReviveByCoin");
    WaitForNoScreen();
    Settle();
    Tap("R");
    Settle();
    // Five tapes from before the loss and one tapped after the revive. The sixth could not be
    // tapped if the closed offer still covered the level.
    EXPECT_EQ(Counters().CompletedTapes(), 6) << "no shield is left over the level";
}

TEST_F(InterruptedOfferTest, ATrayPaidForAsTheLevelIsLostIsRefunded) {
    Play("RRROOOYYYBBB");
    OpenTrayOffer();
    Press("btnBuyByCoin");
    // Makes sure that the coins had really been taken; otherwise the refund below would prove
    // nothing.
    ASSERT_LT(State().coins, Coins);
    // Without any queue the level is lost while the tray is paid for but not yet opened.
    Level().SetQueueAmount(0);
    WaitForScreen("Revive");
    RunSeconds(0.5f);
    EXPECT_THAT(OpenScreens(), testing::ElementsAre("Revive"));
    EXPECT_EQ(Row(), "R0 O0 # #");
    EXPECT_EQ(State().coins, Coins);
}

TEST_F(InterruptedOfferTest, GoingBackAfterPayingDoesNotLoseTheTray) {
    Play("RRROOOYYYBBB");
    OpenTrayOffer();
    Press("btnBuyByCoin");
    // Back is pressed straight after paying. The offer may close, but the third tray must still
    // open.
    Find<BuyBoosterController>().OnKeyBack();
    WaitForNoScreen();
    EXPECT_EQ(Row(), "R0 O0 Y0 #");
}

} // namespace
} // namespace peelbox

/*
 * Opens the KitSheet scene directly, switches on its inactive cards and checks that the shop's
 * title shows within 1 to 19 draw calls.
 */
#include "e2e/GameTest.h"

namespace peelbox {
namespace {

using KitSheetTest = GameTest;

TEST_F(KitSheetTest, TheWholeKitLoadsAndDrawsInAFewCalls) {
    game.Options().launch.scene = "KitSheet";
    WaitForScene("KitSheet");
    engine::World::Current().FindNode("Cards", engine::Inactive::Include)->SetActive(true);
    RunFrames();
    game.Capture();
    EXPECT_TRUE(Shows("金币商店"));
    EXPECT_THAT(State().drawCalls, testing::AllOf(testing::Gt(0), testing::Lt(20)));
}

} // namespace
} // namespace peelbox

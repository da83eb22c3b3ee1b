/*
 * Times the reveal of a gift from ShowGiftLevel to its completion callback, which the fixture
 * counts. The tests run frames until that count rises, or for a fixed time when no completion may
 * come.
 */
#include "game/level/GiftLevelController.h"

#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using namespace engine;

class GiftLevelControllerTest : public WorldTest {
protected:
    Node& Reveal(std::string_view json) {
        Node& gift = Instantiate(json);
        gift.Get<GiftLevelController>()->ShowGiftLevel(3, [this] { ++completions; });
        return gift;
    }

    // Returns the time since the world began, not since the call, so the gift must be revealed at
    // the very start of the test. Unscaled time keeps the result valid at a time scale of 0.
    double SecondsUntilComplete() {
        EXPECT_TRUE(RunUntil([this] { return completions > 0; }));
        return Time().unscaledNow;
    }

    int completions = 0;
};

TEST_F(GiftLevelControllerTest, ComesForwardAndOpensThoughGameTimeStandsStill) {
    world->SetTimeScale(0);
    const Node& gift = Reveal(R"({"template": "props/Gift"})");
    EXPECT_NEAR(SecondsUntilComplete(), 2.25, 0.07);
    EXPECT_EQ(gift.Position(), Vec3(0, -1.1f, 0.16f));
    EXPECT_EQ(gift.FindInChildren<MeshRenderer>()->BlendShapeWeight(), MeshRenderer::FullBlendWeight);
    EXPECT_EQ(CountLogLines("fallback to default sprite for level=3"), 1);
}

TEST_F(GiftLevelControllerTest, CompletesSoonerWithoutALidOrAnyOtherPart) {
    Reveal(R"({"GiftLevelController": {}})");
    EXPECT_NEAR(SecondsUntilComplete(), 1.95, 0.07);
}

TEST_F(GiftLevelControllerTest, NeverCompletesOnceDisabled) {
    Node& gift = Reveal(R"({"template": "props/Gift"})");
    // At 1.6 s the reveal is still under way, as it takes about 2.25 s. The 2 s that follow would
    // be ample for it to finish.
    RunSeconds(1.6f);
    gift.SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace peelbox

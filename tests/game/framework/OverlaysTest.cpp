/*
 * Checks the two loading overlays and the tooltip. Both overlays are shown through Core and take a
 * timeout, but it means opposite things: one waits that long before it appears, the other appears
 * at once and leaves when the time is up. An overlay must have been created from a template before
 * it can be shown.
 */
#include "engine/assets/Registration.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/framework/Core.h"
#include "game/framework/overlays/LoadingManager.h"
#include "game/framework/overlays/Tooltip.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using namespace engine;

class OverlaysTest : public WorldTest {
protected:
    OverlaysTest() {
        Resources().AddFile("Screens/Blank.json", "{}");
        Core::Set({.loadingName = "Slow", .purchaseLoadingName = "Buying"});
    }
};

TEST_F(OverlaysTest, OneAppearsAtItsTimeoutAndTheOtherGoesAtIt) {
    // Nothing has been created yet, so this call can only log its error.
    Core::Loading(/*isShow=*/true);
    EXPECT_EQ(TakeErrors("_loadingObject is null"), 1);

    const Asset<Template> blank = Resources().Load<Template>("Screens/Blank");
    Core::GetLoadingManager()->CreateLoading(*blank);
    Core::GetPurchaseLoadingManager()->CreateLoading(*blank);
    EXPECT_EQ(TakeErrors("ScreenLoadingContainer is null"), 1);
    const auto isShown = [&](std::string_view name) {
        const Node* overlay = world->FindNode(name);
        // An overlay that does not exist counts as not shown.
        return overlay && overlay->IsActive();
    };
    Core::Loading(/*isShow=*/true, 0.5f);
    Core::PurchaseLoading(/*isShow=*/true, 0.5f);
    EXPECT_TRUE(!isShown("Slow") && isShown("Buying"));
    RunSeconds(0.6f);
    EXPECT_TRUE(isShown("Slow") && !isShown("Buying"));

    Core::Loading(/*isShow=*/true, 0.5f);
    // Hiding before the timeout must also cancel the pending show, or the overlay would appear
    // with nobody left to hide it.
    Core::Loading(/*isShow=*/false);
    RunSeconds(0.6f);
    EXPECT_FALSE(isShown("Slow"));
}

TEST_F(OverlaysTest, ATooltipRisesFromWhereItIsShownAndHidesItself) {
    // The clip moves from 0 to 1 in height over one second, and the tooltip scales that by the
    // distance it is given.
    Resources().AddFile("Rise.json", R"({"tracks": {"anchoredPosition": [[0, [0, 0]], [1, [0, 1], "Linear"]]}})");
    Node& bubble = Instantiate(R"({"Canvas": {}, "children": [{"active": false, "RectTransform": {},
        "TooltipTemplateController": {},
        "UnscaledAnimation": {}, "ClipPlayer": {"clips": {"Show": "Rise"}}, "children": [{"Text": {}}]}]})")
                       .Child(0);
    bubble.Get<Tooltip>()->ShowTooltip("Hello", Vec2(30, 40), 200);
    RunSeconds(0.5f);
    EXPECT_EQ(bubble.FindInChildren<Text>()->GetText(), "Hello");
    // Halfway through, the bubble has risen by half of 200, from 40 to 140.
    EXPECT_LT(glm::distance(RectOf(bubble).AnchoredPosition(), Vec2(30, 140)), 5);
    // This passes the end of the clip, when the bubble switches itself off.
    RunSeconds(0.6f);
    EXPECT_FALSE(bubble.IsActive());
}

} // namespace
} // namespace peelbox

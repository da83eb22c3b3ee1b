/*
 * Checks that a booster button is assembled from registered factories and that its view reflects
 * the booster's state. The facade gets a controller only if both a model and a strategy factory
 * are registered for its type. The view is tested by itself, with display states passed in
 * directly.
 */
#include "game/screens/boosters/modular/BoosterButtonFacade.h"
#include "game/screens/boosters/modular/BoosterButtonView.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using ModularBoosterTest = WorldTest;

TEST_F(ModularBoosterTest, AButtonNeedsBothOfItsFactories) {
    // Builds a new facade on each call, so the answer reflects the factories registered at that
    // moment.
    const auto assemble = [&] {
        return Instantiate(R"({"BoosterButtonFacade": {"boosterType": "Broom"}})")
            .Get<BoosterButtonFacade>()
            ->Controller()
            .has_value();
    };
    BoosterFactory::RegisterModel(EBoosterType::Broom, std::make_unique<BroomBoosterModel>);
    EXPECT_FALSE(assemble());
    EXPECT_EQ(TakeErrors("No strategy factory registered for booster type: Broom"), 1);
    BoosterFactory::RegisterStrategy(EBoosterType::Broom, std::make_unique<BroomBoosterStrategy>);
    EXPECT_TRUE(assemble());
}

TEST_F(ModularBoosterTest, TheViewPulsesOnlyWhileItsBoosterCanBeUsed) {
    engine::Node& node = Instantiate(R"({
        "BoosterButtonView": {"circleImage": "Circle", "iconImage": "Icon", "lockedImage": "Lock", "plusImage": "Plus",
                              "useAnimation": true, "pulseAnimation": {"scale1": 2}},
        "children": [{"name": "Circle", "Image": {}}, {"name": "Icon", "Image": {}}, {"name": "Lock", "Image": {}},
                     {"name": "Plus", "Image": {}}]})");
    BoosterButtonView& view = *node.Get<BoosterButtonView>();
    // Takes the scale at the time of the call and waits up to a second for any change, so it works
    // from whatever point the pulse has reached.
    const auto pulses = [&] {
        const float scale = node.LocalScale().x;
        return RunUntil([&] { return node.LocalScale().x != scale; }, 1);
    };
    view.UpdateDisplay({.hasBooster = true, .canUse = true, .count = 2});
    // Two seconds in, a change of scale shows that the pulse goes on repeating and is not just a
    // single beat at the start.
    RunSeconds(2);
    EXPECT_TRUE(pulses());
    // The default state ends the pulse and swaps the circle for the plus.
    view.UpdateDisplay({});
    EXPECT_FALSE(pulses());
    EXPECT_TRUE(node.Find("Plus")->IsActive() && !node.Find("Circle")->IsActive());
}

} // namespace
} // namespace peelbox

/*
 * Builds small effects from JSON inside the home screen and checks the coin animations and the win
 * panel's message on their own, without playing a level. Place registers the JSON as a resource,
 * loads it as a template and hangs the instance under the home page, where it runs with the scene.
 */
#include "e2e/screens/ScreensTest.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/screens/counters/CoinGroup.h"
#include "game/screens/counters/UIAttractor.h"
#include "game/screens/popups/PopUpWin.h"

namespace peelbox {
namespace {

using namespace engine;

class CoinEffectsTest : public ScreensTest {
protected:
    CoinEffectsTest() { StartAtHome(); }

    static Node& Place(std::string json) {
        Resources().AddFile("Effect.json", std::move(json));
        return Resources().Load<Template>("Effect")->Instantiate(World::Current().FindNode("HomePage"));
    }
};

TEST_F(CoinEffectsTest, ArrivingParticlesCountTheLabelUp) {
    // One burst of exactly 3 particles and no steady rate, so the number of arrivals is known. The
    // file must be added before the effect that names it is used.
    Resources().AddFile("Sparks.json", R"({"ParticleSystem": {"looping": false, "rate": 0, "lifetime": 1,
        "bursts": [{"minCount": 3, "maxCount": 3}]}})");
    const Node& effect = Place(R"({"RectTransform": {},
        "UIAttractor": {"fxCoinPf": "Sparks", "attractor": ".", "iconCoin": "Icon", "coinLb": "Icon"},
        "ParticleAttractor": {"onAttracted": [{"target": ".", "call": "Attractor"}]},
        "children": [{"name": "Icon", "Text": {}}]})");
    // Changes the balance without touching the labels: 200 and 77 make 277, which may appear only
    // once the particles arrive.
    User().UpdateResource(ID::Coin, 77, /*isUpdateUI=*/false);
    effect.Get<UIAttractor>()->SetData(*World::Current().FindNode("Button Play"));
    EXPECT_FALSE(ShowsExactly("277"));
    RunSeconds(2);
    EXPECT_TRUE(ShowsExactly("277"));
    EXPECT_THAT(game.TakeSounds(), testing::Contains("sfx_coin_touch"));
}

TEST_F(CoinEffectsTest, ACoinIconHopsAtEachArrivalAndComesToRest) {
    const Node& group = Place(R"({"RectTransform": {}, "CoinGroup": {"rtCoin": "Icon", "particleCoinBurst": "."},
        "ParticleSystem": {"playOnEnable": false, "bursts": [{"minCount": 2, "maxCount": 4}]},
        "children": [{"name": "Icon", "RectTransform": {"position": [20, 30]}}]})");
    const RectTransform& icon = RectOf(group.Child(0));
    group.Get<CoinGroup>()->OnBegin({100, 100});
    // The icon rests at a height of 30, so anything above 31 is a hop. The two seconds below let
    // the last one end, and the icon must be back where it began and not drift with each arrival.
    WaitFor("a hop", [&] { return icon.AnchoredPosition().y > 31; });
    EXPECT_FALSE(group.Get<ParticleSystem>()->Particles().empty());
    RunSeconds(2);
    EXPECT_LT(glm::distance(icon.AnchoredPosition(), Vec2(20, 30)), 0.01f);
}

TEST_F(CoinEffectsTest, TheBareWinPanelTellsWhereCoinsShouldStart) {
    const Node& panel = Place(R"({"RectTransform": {}, "PopUpWin": {"buttonAds": "buttonAds"},
        "children": [{"name": "buttonAds", "template": "kit/Button"}]})");
    std::vector<Vec3> presses;
    // The panel is passed along as the owner of the connection. Comparing the whole list shows
    // that one press publishes once, with the button's own position.
    PopUpWin::OnPublish().Connect(&panel, [&](const Vec3& position) { presses.push_back(position); });
    Press("buttonAds");
    EXPECT_THAT(presses, testing::ElementsAre(panel.Child(0).Position()));
}

} // namespace
} // namespace peelbox

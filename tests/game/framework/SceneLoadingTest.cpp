/*
 * Checks what the player sees and can touch while one scene replaces another. Core::Load covers
 * the screen with a shield, or with an overlay if one is named, swaps the scene behind it and then
 * reveals the new one. IsCovered probes this through the event system, so it tells whether touches
 * are blocked and not just whether something is drawn. The last test covers the curtain, which the
 * game opens and closes by itself.
 */
#include "engine/assets/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/framework/Core.h"
#include "game/framework/GeneralManager.h"
#include "game/framework/scenes/SceneManager.h"
#include "game/framework/scenes/SceneTransitionController.h"
#include "game/framework/stack/UnscaledAnimation.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using namespace engine;

// An empty component that gives the test's screen a type to be opened by.
struct Dialog : Component {};

class SceneLoadingTest : public WorldTest {
protected:
    SceneLoadingTest() {
        Resources().AddFile("Scenes/Home.json", R"({"children": []})");
        // The inactive camera comes first, so a search that skips inactive nodes would return
        // "Eye" instead.
        Resources().AddFile("Scenes/Stage.json", R"({"children": [
            {"name": "Spare", "active": false, "Camera": {}}, {"name": "Eye", "Camera": {}}]})");
        Resources().AddFile("Screens/Dialog.json", "{}");
        Core::Set({});
    }

    static bool IsCovered() { return Events().IsOverUi(ScreenSize() / 2.0f); }

    // Counts the frames of the shield's hiding clip alone, so the time taken by the loading itself
    // does not matter.
    int FramesToReveal(const char* scene) {
        const UnscaledAnimation& shield = *Core::GetGeneralManager()->SceneShield();
        Core::Load(scene);
        EXPECT_TRUE(RunUntil([&] { return shield.CurrentClipName() == "ShieldHide"; }));
        const std::int64_t start = Time().frame;
        EXPECT_TRUE(RunUntil([&] { return !shield.IsPlaying(); }));
        return static_cast<int>(Time().frame - start);
    }
};

TEST_F(SceneLoadingTest, TheShieldTakesTouchesAtOnceAndScreensGoBehindIt) {
    // Opened without a shield of its own, so that the only cover is the one from the scene change.
    Core::Add<Dialog>("Dialog", {}, {.hasShield = false});
    std::string found;
    Core::Load<Camera>("Stage", [&](const Camera* camera) { found = camera->Name(); });
    EXPECT_TRUE(IsCovered());
    RunFrames(3);
    // The dialog must stay until the shield has closed, or the player would see it vanish.
    EXPECT_FALSE(Core::IsNoMoreScreen());

    RunSeconds(1);
    EXPECT_EQ(found, "Spare");
    EXPECT_TRUE(Core::IsNoMoreScreen());
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(Core::AsyncOperationProgress(), 1);
}

TEST_F(SceneLoadingTest, HomeIsRevealedSlowlyAndTheBackgroundCameraFillsIn) {
    const Camera& background = *Core::GetGeneralManager()->BackgroundCamera();
    const int usual = FramesToReveal("Stage");
    // Stage brings an active camera, so the background one rests. Home has none and needs it.
    EXPECT_FALSE(background.IsActiveAndEnabled());
    EXPECT_GT(FramesToReveal("Home"), 3 * usual);
    EXPECT_TRUE(background.IsActiveAndEnabled());
}

TEST_F(SceneLoadingTest, AMissingSceneDoesNotLeaveTheGameCovered) {
    // The callback fails the test if it is called, as there is no scene to search.
    Core::Load<Camera>("Nowhere", [](Camera*) { ADD_FAILURE(); });
    RunSeconds(1);
    EXPECT_EQ(TakeErrors("Failed to load scene: Nowhere"), 1);
    EXPECT_FALSE(IsCovered());
}

TEST_F(SceneLoadingTest, AnOverlayStandsInForTheShield) {
    Resources().AddFile("Screens/Wait.json", R"({"SceneLoading": {"progress": "Bar"},
        "children": [{"name": "Bar", "RectTransform": {"size": 1}}]})");
    *FindField<float>(*Core::GetSceneManager(), "loadingMinDuration") = 0.5f;
    // From here the overlay takes the shield's place, and loading is stretched to at least half a
    // second.
    Core::Set({.sceneLoadingName = "Wait"});
    Core::Load("Stage");
    const Node* overlay = world->FindNode("SceneLoading/Wait");
    ASSERT_NE(overlay, nullptr);
    RunSeconds(0.25f);
    // Half of the minimum duration has passed, and the bar is partly filled.
    EXPECT_NEAR(RectOf(overlay->Child(0)).Size().x, 250, 40);
    RunSeconds(1);
    EXPECT_EQ(Scenes().ActiveScene(), "Stage");
    // The pointer was taken before the scene changed, so the overlay has to live outside the scene
    // that is unloaded.
    EXPECT_FALSE(overlay->IsActive());
}

TEST_F(SceneLoadingTest, TheCurtainServesOneRequestAtATime) {
    int closings = 0;
    for (int round = 1; round <= 2; ++round) {
        Core::StartTransition([&] { ++closings; });
        // Comes while the first request is still running and is dropped together with its
        // callback, so each round adds one closing and not two.
        Core::StartTransition([&] { ++closings; });
        EXPECT_TRUE(IsCovered());
        RunSeconds(1);
        EXPECT_EQ(closings, round);

        // Opening the curtain makes it ready again, which the second round relies on.
        Core::EndTransition();
        RunSeconds(1);
        EXPECT_FALSE(SceneTransitionController::IsTransition());
        EXPECT_FALSE(IsCovered());
    }
}

} // namespace
} // namespace peelbox

#include "e2e/screens/ScreensTest.h"
#include "game/framework/scenes/SceneTransitionController.h"
#include "playtest/driver/Solving.h"
#include "support/TestFolders.h"

#include <filesystem>
#include <fstream>

namespace peelbox {
namespace {

using namespace engine;

struct Damage {
    const char* name;
    const char* json;
    /// Whether the file is refused at once, rather than when the scene is built.
    bool isRefused;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

/// The game's own "Game" scene lies in a folder over the assets, where a test can damage it.
class DamagedSceneTest : public ScreensTest, public testing::WithParamInterface<Damage> {
protected:
    DamagedSceneTest() {
        std::filesystem::create_directories(GameScene().parent_path());
        std::filesystem::copy_file(AssetFolder() + "/Scenes/Game.json", GameScene());
        auto& folders = game.Options().launch.contentFolders;
        folders.insert(folders.begin(), overlay.Path());
    }

    std::filesystem::path GameScene() const { return overlay.Path() + "/Scenes/Game.json"; }
    void DamageTheGameScene() const { std::ofstream(GameScene()) << GetParam().json; }

    /// The curtain has come and gone, and the errors of the damaged scene are taken.
    void WaitForTheCurtainToLift() {
        WaitFor("the curtain", [] { return SceneTransitionController::IsTransition(); });
        WaitFor("the curtain to lift", [] { return !SceneTransitionController::IsTransition(); });
        EXPECT_EQ(TakeErrors("Scenes/Game.json"), 1);
        EXPECT_EQ(TakeErrors("Failed to load scene: Game"), GetParam().isRefused ? 1 : 0);
    }

    TemporaryFolder overlay;
};

TEST_P(DamagedSceneTest, PlayLiftsTheCurtainAgainOverTheHomeScreen) {
    DamageTheGameScene();
    StartAtHome();
    // The second press shows that the button can be reached again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Press("Button Play");
        WaitForTheCurtainToLift();
        EXPECT_EQ(State().scene, "Home");
    }
}

TEST_P(DamagedSceneTest, TheNextLevelLiftsTheCurtainAgainOverTheLevelThatWasWon) {
    StartAtHome();
    Play();
    DamageTheGameScene();
    ASSERT_TRUE(SolveLevel(game).won);
    Press("btnClaimCoin");
    WaitForTheCurtainToLift();
    EXPECT_EQ(State().scene, "Game");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSceneTest,
                         testing::Values(Damage{"NoJson", R"({"children": [)", true},
                                         Damage{"UnknownComponent", R"({"children": [{"Lump": {}}]})", false}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace peelbox

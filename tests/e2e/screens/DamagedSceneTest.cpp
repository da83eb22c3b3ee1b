#include "e2e/screens/ScreensTest.h"
#include "game/framework/scenes/SceneTransitionController.h"
#include "playtest/driver/Solving.h"
#include "support/TestFolders.h"

#include <fmt/core.h>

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

/// The game's own scenes lie in a folder over the assets, where a test can damage one.
class DamagedSceneTest : public ScreensTest, public testing::WithParamInterface<Damage> {
protected:
    DamagedSceneTest() {
        std::filesystem::create_directories(overlay.Path() + "/Scenes");
        // In place before the game starts, as the store looks for each file in the folders it had then.
        for (const char* scene : {"Game", "Home"})
            std::filesystem::copy_file(AssetFolder() + "/Scenes/" + scene + ".json", SceneFile(scene));
        auto& folders = game.Options().launch.contentFolders;
        folders.insert(folders.begin(), overlay.Path());
    }

    std::string SceneFile(std::string_view scene) const {
        return fmt::format("{}/Scenes/{}.json", overlay.Path(), scene);
    }

    void Damage(const std::string& scene) {
        damaged = scene;
        std::ofstream(SceneFile(scene)) << GetParam().json;
    }

    /// The curtain has come and gone, and the errors of the damaged scene are taken.
    void WaitForTheCurtainToLift() {
        WaitFor("the curtain", [] { return SceneTransitionController::IsTransition(); });
        WaitFor("the curtain to lift", [] { return !SceneTransitionController::IsTransition(); });
        TakeTheErrors();
    }

    /// The way home has a cover and no curtain, and the level is all that can be seen afterwards.
    void LeaveAndWaitForTheLevelToBeginAgain(std::string_view button) {
        const int linesBefore = CountLogLines(FileInErrors());
        Press(button);
        WaitFor("the failed load", [&] { return CountLogLines(FileInErrors()) > linesBefore; });
        TakeTheErrors();
        WaitUntilPlayable();
    }

    std::string FileInErrors() const { return "Scenes/" + damaged + ".json: "; }

    void TakeTheErrors() {
        EXPECT_EQ(TakeErrors(FileInErrors()), 1);
        EXPECT_EQ(TakeErrors("Failed to load scene: " + damaged), GetParam().isRefused ? 1 : 0);
    }

    TemporaryFolder overlay;
    std::string damaged;
};

TEST_P(DamagedSceneTest, PlayLiftsTheCurtainAgainOverTheHomeScreen) {
    Damage("Game");
    StartAtHome();
    // The second press shows that the button can be reached again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Press("Button Play");
        WaitForTheCurtainToLift();
        EXPECT_EQ(State().scene, "Home");
    }
}

TEST_P(DamagedSceneTest, TheNextLevelBeginsInTheSceneOfTheLevelThatWasWon) {
    // The level after it has no introduction, and no popup comes before it.
    constexpr int Level = 10;
    StartAtHome(Level);
    Play();
    Damage("Game");
    ASSERT_TRUE(SolveLevel(game).won);
    Press("btnClaimCoin");
    WaitForTheCurtainToLift();
    WaitUntilPlayable();
    EXPECT_EQ(State().scene, "Game");
    EXPECT_EQ(State().level, Level + 1);
    const std::size_t tapes = State().tapes.size();
    ASSERT_TRUE(TapTape([](const TapeSnapshot&) { return true; }));
    Settle();
    EXPECT_EQ(State().tapes.size(), tapes - 1);
}

TEST_P(DamagedSceneTest, GoingHomeBeginsTheLevelAgainAndItCanBeLeftOnceMore) {
    StartAtHome();
    Play();
    Damage("Home");
    AskToLeave("btnHome");
    LeaveAndWaitForTheLevelToBeginAgain("btnBackHome");
    EXPECT_EQ(State().level, PlainLevel);
    EXPECT_EQ(State().completedTapes, 0);

    // The level is not stuck in its leaving: it can be replayed, then lost and left again.
    Press("Button Settings");
    DoubleTap("btnReplay");
    WaitUntilPlayable();
    LoseTheLevel();
    GiveUp();
    LeaveAndWaitForTheLevelToBeginAgain("btnHome");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSceneTest,
                         testing::Values(Damage{"NoJson", R"({"children": [)", true},
                                         Damage{"UnknownComponent", R"({"children": [{"Lump": {}}]})", false}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace peelbox

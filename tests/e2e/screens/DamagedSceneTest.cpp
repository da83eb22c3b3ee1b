#include "e2e/screens/ScreensTest.h"
#include "engine/core/Files.h"
#include "engine/ui/input/Slider.h"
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
        // In place before the game starts, as the store looks for each file in the folders it had then.
        for (const char* file :
             {"Scenes/Entry", "Scenes/DataLoading", "Scenes/Game", "Scenes/Home", "data/_Container", "data/Notify"}) {
            std::filesystem::create_directories(std::filesystem::path(OverlayFile(file)).parent_path());
            std::filesystem::copy_file(AssetFolder() + "/" + file + ".json", OverlayFile(file));
        }
        auto& folders = game.Options().launch.contentFolders;
        folders.insert(folders.begin(), overlay.Path());
    }

    std::string OverlayFile(std::string_view file) const { return fmt::format("{}/{}.json", overlay.Path(), file); }

    void DamageFile(std::string_view file) { std::ofstream(OverlayFile(file)) << GetParam().json; }

    void Damage(const std::string& scene) {
        damaged = scene;
        DamageFile("Scenes/" + scene);
    }

    /// The loading scene stays, with its bar stopped and nothing to press, and tells the player what to do.
    void ExpectTheLoadingScreenToSayTheFilesAreDamaged() {
        WaitFor("the notice", [this] { return Shows("游戏文件已损坏"); });
        EXPECT_EQ(State().scene, "DataLoading");
        EXPECT_THAT(State().texts, testing::ElementsAre("游戏文件已损坏\n请重新安装游戏"));
        const float bar = Find<Slider>().Value();
        RunSeconds(3);
        EXPECT_EQ(Find<Slider>().Value(), bar);
        EXPECT_THAT(State().buttons, testing::IsEmpty());
    }

    /// The first frame that can tell of the failure throws it.
    void ExpectTheGameToEnd() {
        try {
            RunSeconds(5);
            ADD_FAILURE() << "the game goes on: " << testing::PrintToString(State().texts);
        } catch (const GameFailure& failure) {
            EXPECT_EQ(failure.what(), fmt::format("the game's files are damaged, as the scene \"{}\" cannot be "
                                                  "loaded: install the game again",
                                                  damaged));
        }
        EXPECT_FALSE(game.IsRunning());
        EXPECT_THROW(RunFrames(), GameFailure);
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

TEST_P(DamagedSceneTest, AStartThatCannotOpenItsNextSceneSaysSoOnTheLoadingScreen) {
    // Level 1 goes straight into a level, and any later level home.
    for (const auto& [scene, level] : {std::pair{"Game", 1}, std::pair{"Home", PlainLevel}}) {
        SCOPED_TRACE(scene);
        game.Quit();
        devices.store.SetInt("save_progress_level", level);
        Damage(scene);
        ExpectTheLoadingScreenToSayTheFilesAreDamaged();
        TakeTheErrors();
        std::ofstream(OverlayFile("Scenes/" + damaged)) << ReadFile(AssetFolder() + "/Scenes/" + damaged + ".json");
    }
}

TEST_P(DamagedSceneTest, DataThatCannotBeLoadedIsToldOfOnTheLoadingScreen) {
    // Without the container the sheets are read one by one, so both must be damaged.
    DamageFile("data/_Container");
    DamageFile("data/Notify");
    ExpectTheLoadingScreenToSayTheFilesAreDamaged();
    EXPECT_GT(TakeErrors("data/Notify.json"), 0);
    EXPECT_EQ(TakeErrors("failed to restore any valid sheet data"), 1);
    EXPECT_EQ(TakeErrors("Data loading failed"), 1);
    EXPECT_EQ(TakeErrors("aborted scene transition"), 1);
}

TEST_P(DamagedSceneTest, ALoadingSceneThatCannotBeLoadedEndsTheGame) {
    Damage("DataLoading");
    ExpectTheGameToEnd();
    TakeTheErrors();
}

TEST_P(DamagedSceneTest, AnEntrySceneThatCannotBeLoadedEndsTheGame) {
    Damage("Entry");
    ExpectTheGameToEnd();
    // Nothing was there yet to ask for it, so the failure to load it is not logged apart.
    EXPECT_EQ(TakeErrors(FileInErrors()), 1);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSceneTest,
                         testing::Values(Damage{"NoJson", R"({"children": [)", true},
                                         Damage{"UnknownComponent", R"({"children": [{"Lump": {}}]})", false}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace peelbox

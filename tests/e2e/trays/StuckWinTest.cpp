#include "e2e/trays/TrayAreaTest.h"
#include "game/data/profile/UserDataBucketInfo.h"
#include "game/tape/TapeManager.h"

#include <fmt/format.h>

namespace peelbox {
namespace {

/// Checks after every frame that each of the level's tapes is counted in one place, as random play does.
class StuckWinTest : public TrayAreaTest, private PlaytestObserver {
protected:
    void TearDown() override {
        game.SetObserver(nullptr);
        TrayAreaTest::TearDown();
    }

    void StartAuditing() { game.SetObserver(this); }
    void StopAuditing() { game.SetObserver(nullptr); }

    /// The lines that a win by the stuck-win check logs on its way.
    static int CountForcedWinLines() {
        return CountLogLines("RecheckStuckWinCorou") + CountLogLines("ForceWinFromAllTapesCleared") +
               CountLogLines("On Win") + CountLogLines("[GameManager.HandleWin]");
    }

    std::string fault;

private:
    void BeforeCommand(std::string_view /*command*/) override {}
    void BeforeFrame() override {}
    void AfterFrame() override {
        GameManager* level = GameManager::TryGetInstance();
        if (!fault.empty() || !level || !level->GetLevelState() || !level->GetColorTraySystem() ||
            !level->GetColorTraySystem()->IsInited())
            return;
        const int routed = CountTapes() - level->GetTapeManager()->GetRemainingTapeCount();
        if (routed != Counters().CompletedTapes())
            fault = fmt::format("{} tapes are routed and {} are counted", routed, Counters().CompletedTapes());
    }
};

TEST_F(StuckWinTest, ALevelLeftBeforeItsBareModelIsWonIsNeitherWonNorMiscounted) {
    // Yellow and blue have too few tapes for a tray, so the last orange leaves the model bare and the level a tray
    // short, which only the stuck-win check can win once the tray area is quiet. The player confirms the way home
    // while the slow last tapes land, in the frame that the tray area comes to rest.
    Play("RRROOOYYBB", {.peelSeconds = 2});
    Tap("YYBB");
    Settle();
    Tap("RRROOO");
    StartAuditing();
    const Snapshot before = State();
    Press("Button Settings");
    Press("btnHome");
    WaitForScreen("YouSure");
    ASSERT_LT(Counters().CompletedTapes(), 10) << "the last tapes are still on their way";
    WaitFor("the way home", [this] { return CanPress("btnBackHome"); });
    const engine::Vec2 confirm = FindButton("btnBackHome").value();
    WaitFor("the tray area to come to rest", [] { return Counters().CompletedTapes() == 10 && !Trays().IsBusy(); });
    const int forcedLines = CountForcedWinLines();
    game.Tap(confirm);
    WaitForScene("Home");
    StopAuditing();

    EXPECT_EQ(fault, "");
    EXPECT_EQ(CountForcedWinLines(), forcedLines);
    EXPECT_EQ(State().level, before.level);
    EXPECT_EQ(State().energy, before.energy - 1);
    EXPECT_EQ(UserDataBucketInfo::Instance().WinStreak(), 0);
}

} // namespace
} // namespace peelbox

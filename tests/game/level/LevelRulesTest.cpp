/*
 * Checks the rules that decide a level's course: state changes, winning and losing, the timer, and
 * the arithmetic that fits the interface, the model and the thumbnail row. Signals are connected
 * to handlers that append a name to one shared list, so a test can compare both which signals
 * fired and in what order. The fitting tests call plain functions and need no world.
 */
#include "game/framework/Events.h"
#include "game/level/GameStateManager.h"
#include "game/level/ScreenFit.h"
#include "game/level/WinLoseController.h"
#include "game/level/hud/LevelThumbnailItemUi.h"
#include "game/trays/LevelState.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelRulesTest : public WorldTest {
protected:
    template <class... Arguments>
    void Listen(Signal<Arguments...>& signal, const char* name) {
        signal.Connect(nullptr, [this, name](Arguments...) { heard.emplace_back(name); });
    }

    // Empties the list as it returns it, so each expectation sees just the signals since the
    // previous one.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    // Connects its handlers anew on each call, so a second call in one test would record every
    // result twice.
    std::shared_ptr<LevelState> Watch(int seconds) {
        auto state = std::make_shared<LevelState>(/*level=*/2, seconds, /*totalEntities=*/2, /*totalTapes=*/6);
        rule.Bind(state);
        rule.OnLose().Connect(nullptr, [this](ELoseBy cause) { heard.emplace_back(EnumName(cause)); });
        Listen(rule.OnWin(), "win");
        return state;
    }

    std::vector<std::string> heard;
    WinLoseController& rule = CreateNode("Rule").Add<WinLoseController>();
};

TEST_F(LevelRulesTest, StatesAreAnnouncedOnceOnEntryButNotByInitOrARevive) {
    auto& states = CreateNode("States").Add<GameStateManager>();
    Listen(states.OnPrepareGame(), "prepare");
    Listen(states.OnStartGame(), "start");
    Listen(states.OnPauseGame(), "pause");
    Listen(states.OnGameWin(), "win");
    Listen(states.OnGameLose(), "lose");
    Listen(states.OnReviveClearQueues(), "revive");

    for (const GameStateEnum state : {GameStateEnum::Playing, GameStateEnum::Lose}) {
        states.ChangeState(state, ELoseBy::TimeUp);
        // Entering the current state again does nothing: no signal fires, and the cause stays
        // TimeUp although OutOfMove is passed.
        states.ChangeState(state, ELoseBy::OutOfMove);
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("start", "pause", "lose"));
    EXPECT_EQ(states.LoseType(), ELoseBy::TimeUp);

    // Leads from Lose back to Playing with "revive" alone; "start" is not heard again.
    states.ReviveClearQueues();
    EXPECT_TRUE(IsGameState(GameStateEnum::Playing));
    states.ChangeState(GameStateEnum::Win);
    states.Init();
    // The event is passed on as "pause" even when isPause is false. It accounts for the last entry
    // below, since Init resets the state silently.
    Bus().Publish(EvPauseGame{.isPause = false});
    EXPECT_THAT(TakeHeard(), ElementsAre("revive", "pause", "win", "pause"));
    EXPECT_TRUE(IsGameState(GameStateEnum::Preparing));
}

TEST_F(LevelRulesTest, TheLastTrayWinsAndAFullQueueLosesWhileBound) {
    const std::shared_ptr<LevelState> state = Watch(LevelState::UnlimitedTime);
    state->SetQueueAmount(1);
    state->AddEntityReached();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // An amount of 0 loses the level at once. The second of the two entities then still wins it,
    // so a loss does not stop the rule from reporting.
    state->SetQueueAmount(0);
    state->AddEntityReached();
    EXPECT_THAT(TakeHeard(), ElementsAre("OutOfMove", "win"));

    rule.Unbind();
    state->AddEntityReached();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(LevelRulesTest, ATimedLevelIsLostOnlyBelowZero) {
    const std::shared_ptr<LevelState> state = Watch(90);
    state->InitTimer();
    // Exactly 90 s leave 0, which is not yet a loss; one more second leaves -1. The clock moves
    // without any frames, so UpdateTimer has to be called by hand.
    devices.clock.Advance(90);
    state->UpdateTimer();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    devices.clock.Advance(1);
    state->UpdateTimer();
    EXPECT_THAT(TakeHeard(), ElementsAre("TimeUp"));
}

TEST(ScreenFitTest, FitsTheInterfaceAndTheModel) {
    // Both results match dividing by the smaller of width / 1080 and height / 1920. For 1080 by
    // 1440 that is 0.75, giving 1440 by 1920; for 1080 by 2340 it is 1.
    EXPECT_EQ(FitUiSize({1080, 1440}), Vec2(1440, 1920));
    EXPECT_NEAR(FitUiSize({1080, 2340}).y, 2340, 0.01);
    EXPECT_NEAR(TrayRowHeight(1920), 4.7304, 1e-4);

    // The last two arguments bound the scale: a height of 2340 gives 1, which a lower bound of 1.2
    // raises to 1.2, while 5000 stops at 1.5.
    EXPECT_EQ(FitModelScale(2340, 0.1f, 1.5f), 1);
    EXPECT_EQ(FitModelScale(2340, 1.2f, 1.5f), 1.2f);
    EXPECT_NEAR(FitModelScale(3400, 0, 1.5f), 1.1985, 1e-3);
    EXPECT_EQ(FitModelScale(5000, 0, 1.5f), 1.5f);
    EXPECT_EQ(ModelScaleFactor(1), 0.6f);
    EXPECT_EQ(ModelScaleFactor(0.25f), 1);
}

TEST(LevelThumbnailTest, TheRowStaysWithinTheAuthoredLevelsUntilTheyAreDone) {
    // The level sits in the middle of the five where it can: 10 gives 8 to 12. Near the end the
    // row stops at 100, so 99 and 100 both start at 96. Past the end it is centred again, and 101
    // starts at 99.
    for (const auto& [level, first] : {std::pair{1, 1}, {10, 8}, {99, 96}, {100, 96}, {101, 99}})
        EXPECT_EQ(FirstThumbnailLevel(level, /*count=*/5, /*maxLevel=*/100), first) << level;
    // Ending at level 3 would mean starting at 3 - 5 + 1 = -1, so the row is held at 1.
    EXPECT_EQ(FirstThumbnailLevel(2, /*count=*/5, /*maxLevel=*/3), 1);
}

} // namespace
} // namespace peelbox

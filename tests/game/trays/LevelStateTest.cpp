/*
 * Checks a level's tape count and its clock. Completed tapes are counted by the level state, which
 * publishes its progress on the bus. The countdown needs three parts: the state holds the seconds,
 * the timer system takes them down, and the game state manager decides whether time passes at all.
 * The plain timer is stepped by hand, without frames.
 */
#include "game/trays/LevelState.h"

#include "game/framework/Events.h"
#include "game/level/GameStateManager.h"
#include "game/trays/Timer.h"
#include "game/trays/TimerSystem.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LevelStateTest = WorldTest;

TEST_F(LevelStateTest, PublishesEveryTapeAndEachTenthOnce) {
    // A tenth of 25 tapes is 2.5, so the steps fall on the counts rounded up: 2.5 gives 3, 5 stays
    // 5, 7.5 gives 8. The five tapes beyond 25 are still counted but add no step.
    LevelState state(1, LevelState::UnlimitedTime, 8, 25);
    std::vector<int> tenthsAt;
    int counts = 0;
    engine::Bus().Subscribe<EvUpdateLevelProgression>(nullptr, [&](const EvUpdateLevelProgression& event) {
        tenthsAt.push_back(state.CompletedTapes());
        EXPECT_EQ(event.currentTapePercentageIndex, tenthsAt.size());
    });
    engine::Bus().Subscribe<EvUpdateNumberCompletedTapes>(
        nullptr, [&](const EvUpdateNumberCompletedTapes& event) { EXPECT_EQ(event.completedTapes, ++counts); });

    for (int i = 0; i < 30; ++i)
        state.AddCompletedTape();
    EXPECT_THAT(tenthsAt, ElementsAre(3, 5, 8, 10, 13, 15, 18, 20, 23, 25));
    EXPECT_EQ(counts, 30);

    // With no tapes there is no tenth to reach, but the completed tape must still be published.
    LevelState empty(1, LevelState::UnlimitedTime, 0, 0);
    counts = 0;
    empty.AddCompletedTape();
    EXPECT_EQ(counts, 1);
}

TEST_F(LevelStateTest, CountdownRunsOnlyWhileTheLevelIsPlayed) {
    auto& timer = engine::CreateNode("Timer").Add<TimerSystem>();
    // Later than the timer, which has to wait for it.
    auto& states = engine::CreateNode("States").Add<GameStateManager>();
    const auto state = std::make_shared<LevelState>(1, 90, 1, 3);
    state->InitTimer();
    timer.Init(state);
    std::vector<int> announced;
    state->OnTimerChanged().Connect(&timer, [&](int seconds) { announced.push_back(seconds); });

    // No state has been entered yet, so these seconds must not count.
    RunSeconds(2.5f);
    EXPECT_THAT(announced, IsEmpty());
    states.ChangeState(GameStateEnum::Playing);
    RunSeconds(2);
    EXPECT_THAT(announced, ElementsAre(89, 88));

    states.ChangeState(GameStateEnum::Lose);
    RunSeconds(3);
    EXPECT_EQ(state->RemainingTime(), 88);
    // After both calls the clock stands at 30, not at 88 + 30, and it runs again without another
    // change of state.
    states.ReviveAddTimes();
    state->AddTime(30);
    RunSeconds(1);
    EXPECT_THAT(announced, ElementsAre(89, 88, 30, 29));
}

TEST_F(LevelStateTest, TimerElapsesAStepAfterItRunsOut) {
    for (const bool autoReset : {false, true}) {
        auto& timer = engine::CreateNode("Timer").Add<Timer>();
        std::string events;
        timer.OnTimerElapsed().Connect(&timer, [&] { events += "elapsed "; });
        timer.OnTimerStop().Connect(&timer, [&] { events += "stop"; });
        timer.OnTimerRestart().Connect(&timer, [&] { events += "restart"; });
        timer.Initialize(0.5f, true, autoReset);
        timer.StartTimer();

        // The value goes from 0.5 to 0.2 and then to -0.1. Only the third step finds it run out,
        // and it takes nothing more off: a stopped timer keeps -0.1, one that resets is back at
        // 0.5.
        timer.Run(0.3f);
        timer.Run(0.3f);
        EXPECT_EQ(events, "");
        timer.Run(0.3f);
        EXPECT_EQ(events, autoReset ? "elapsed restart" : "elapsed stop");
        EXPECT_EQ(timer.IsRunning(), autoReset);
        EXPECT_NEAR(timer.Value(), autoReset ? 0.5f : -0.1f, 1e-5f);
    }
}

} // namespace
} // namespace peelbox

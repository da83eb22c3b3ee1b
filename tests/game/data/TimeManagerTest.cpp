/*
 * Checks the timers of TimeManager, which are kept by number or by name, where a new timer takes
 * the place of the one under the same key. Callbacks append to a string, so one comparison shows
 * both what ran and in which order.
 */
#include "game/data/TimeManager.h"

#include "support/WorldTest.h"

using namespace peelbox;

namespace {

using Timers = WorldTest;

TEST_F(Timers, ACountdownRunsOnRealTimeIsReplacedAndMayRestartItself) {
    auto& timers = TimeManager::Instance();
    // With game time stopped, only timers that follow real time can finish.
    world->SetTimeScale(0);
    std::string done;
    timers.StartCountDown(1, 0.5f, [&] { done += "replaced "; });
    timers.StartCountDown(1, 1, [&] {
        // Restarts its own number from inside its callback, so clearing the finished timer must
        // not remove the new one. At 1.5 seconds the new one has 0.5 left.
        timers.StartCountDown(1, 1, [&] { done += "again"; });
        done += "first ";
    });
    // A negative duration is due at once, hence "now" comes before "first".
    timers.StartCountDown(2, -1, [&] { done += "now "; });

    RunSeconds(1.5f);
    EXPECT_EQ(done, "now first ");
    EXPECT_NEAR(timers.GetCurrentTime(1), 0.5, 0.05);
    RunSeconds(0.6f);
    EXPECT_EQ(done, "now first again");
    EXPECT_EQ(timers.GetCurrentTime(1), -1);
}

TEST_F(Timers, NamedRoutinesReplaceOneAnotherAndClear) {
    auto& timers = TimeManager::Instance();
    std::string ran;
    timers.DelayAction("a", 1, [&] { ran += "x"; });
    timers.InvokeMethodRepeatedQuantity([&] { ran += "q"; }, 0.1f, 2, "a");
    timers.StartCountDownSecond("b", 1.5, {.callbackTimer = [&] { ran += "t"; }, .callback = [&] { ran += "!"; }});
    RunSeconds(3);
    timers.InvokeMethodRepeated([&] { ran += "r"; }, 1, "c");
    timers.ClearTimer();
    RunSeconds(2);
    // "x" was replaced under "a". The rest is q and t at once, q at 0.1, t at 1 and "!" at 1.5; r
    // runs once before ClearTimer stops it.
    EXPECT_EQ(ran, "qtqt!r");
    EXPECT_EQ(TimeManager::ConvertTime(3725) + TimeManager::ConvertTime(3600), "1H2M5S1H0S");
}

} // namespace

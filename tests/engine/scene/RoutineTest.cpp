/*
 * Checks when coroutines run by the world resume, and what ends them. Worker offers routines that
 * write their progress into its trace, and the fixture counts finished waits in calls. Tests start
 * a routine, step whole frames and compare both, so the expected text also fixes the frame in
 * which each step happens.
 */
#include "engine/scene/Routine.h"

#include "engine/core/ScopeExit.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class Worker : public Component {
public:
    std::string trace;
    RoutineHandle routine;

    Routine VisitEveryPoint() {
        trace += "start ";
        co_await PostLateUpdate();
        trace += "late ";
        co_await EndOfFrame();
        trace += "end ";
        co_await EndOfFrame();
        trace += "end ";
        co_await FixedStep();
        trace += "fixed ";
    }

    Routine After(Wait wait, Action action) {
        // Writes when the coroutine's frame is destroyed, so "left" without "next" before it shows
        // a routine that was ended early.
        const ScopeExit leave([this] { trace += "left "; });
        co_await wait;
        action();
        co_await NextFrame();
        trace += "next ";
    }

    Task<int> Halve(int number) {
        co_await NextFrame();
        if (number % 2 != 0)
            throw std::runtime_error("odd number");
        co_return number / 2;
    }

    // Has no end of its own; the exception from Halve is what leaves the loop.
    Routine HalveForEver(int number) {
        for (;;) {
            number = co_await Halve(number);
            trace += std::to_string(number) + " ";
        }
    }
};

class Routines : public WorldTest {
protected:
    Handle<Worker> worker = &CreateNode("worker").Add<Worker>();
    int calls = 0;
    Action count = [this] { ++calls; };
};

} // namespace

TEST_F(Routines, ResumeAtTheirPointOfTheFrameAndOnlyOnceAPass) {
    worker->StartRoutine(worker->VisitEveryPoint());
    // The routine runs to its first wait inside StartRoutine, before any frame.
    EXPECT_EQ(worker->trace, "start ");
    RunFrames();
    // The second EndOfFrame is awaited during that very pass and must wait for the next frame's.
    EXPECT_EQ(worker->trace, "start late end ");
    RunFrames(3);
    EXPECT_EQ(worker->trace, "start late end end fixed ");
}

TEST_F(Routines, GameTimeStopsWithTheTimeScaleAndRealTimeDoesNot) {
    worker->StartRoutine(worker->After(Seconds(0.5f), count));
    worker->StartRoutine(worker->After(RealSeconds(0.5f), count));
    world->SetTimeScale(0);
    // Thirty frames make half a second. Real time is up, while game time has not moved, so it
    // needs the full thirty again below.
    RunFrames(30);
    EXPECT_EQ(calls, 1);
    world->SetTimeScale(1);
    RunFrames(29);
    EXPECT_EQ(calls, 1);
    RunFrames();
    EXPECT_EQ(calls, 2);
}

TEST_F(Routines, NestedTasksPassResultsAndExceptionsOutward) {
    const RoutineHandle routine = worker->StartRoutine(worker->HalveForEver(12));
    worker->StartRoutine(worker->After(routine.Ended(), count));
    RunFrames(2);
    EXPECT_EQ(calls, 0);
    // Each halving takes a frame: 12 gives 6, 6 gives 3, and 3 throws in the third. Ended is
    // fulfilled by the failure too. One more frame would add "next" to the trace.
    RunFrames();
    EXPECT_EQ(worker->trace, "6 3 ");
    EXPECT_EQ(TakeErrors("odd number"), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, MayStopAndRestartThemselves) {
    worker->routine = worker->StartRoutine(worker->After(NextFrame(), [&] {
        // Stopping from inside does not cut the action short: it still starts the second routine.
        // The first then ends at its next wait, which is why its "left" has no "next" before it.
        worker->routine.Stop();
        worker->routine = worker->StartRoutine(worker->After(NextFrame(), count));
    }));
    RunFrames(4);
    EXPECT_EQ(worker->trace, "left next left ");
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, MayDestroyTheirOwner) {
    const RoutineHandle routine =
        worker->StartRoutine(worker->After(EndOfFrame(), [&] { worker->GetNode().Destroy(); }));
    // One frame both runs the action and frees the node, so the handle is already empty here.
    RunFrames();
    EXPECT_FALSE(worker);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, OutliveDisablingButNotDeactivationOrTheirOwner) {
    const RoutineHandle routine = worker->StartRoutine(worker->After(NextFrame(), count));
    worker->SetEnabled(false);
    EXPECT_TRUE(routine.IsRunning());
    worker->GetNode().SetActive(false);
    // Deactivation unwinds the routine at once, without waiting for a frame.
    EXPECT_EQ(worker->trace, "left ");
    EXPECT_FALSE(worker->StartRoutine(worker->After(NextFrame(), count)).IsRunning());

    auto owner = std::make_unique<Object>();
    // The routine's code belongs to the worker, but its lifetime is tied to this separate owner.
    StartRoutine(owner.get(), worker->After(NextFrame(), count));
    owner.reset();
    // Activating again must not bring back the routines that were stopped.
    worker->GetNode().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(calls, 0);
}

/*
 * Checks the life of nodes and components: the order of hooks, destruction, teardown, parenting,
 * searches and timers. Probes write their hooks into the fixture's trace, and some carry an action
 * that changes the world in the middle of a hook. Expected traces are exact where the whole order
 * matters and partial elsewhere.
 */
#include "support/WorldTest.h"

#include "Probe.h"
#include "engine/scene/Timers.h"
#include "support/Near.h"

using namespace engine;

namespace {

/// A base of its own, so that the trace outlives the world's teardown.
struct Trace {
    std::string trace;

    // Empties the trace as well, so each check sees just what happened since the last one.
    std::string TakeTrace() { return std::exchange(trace, {}); }
};

// Trace has to stay the first base. Bases are destroyed in reverse order, and the world, on its
// way out, still lets probes write.
class Scene : protected Trace, public WorldTest {};

} // namespace

TEST_F(Scene, HooksRunInExecutionOrderAndWakingWaitsForActivation) {
    Node& root = CreateNode("root");
    root.SetActive(false);
    Probe::On(CreateNode("a", &root), trace);
    // Created second but with the lower order, so b comes before a in each phase below.
    Probe::On(CreateNode("b", &root), trace, -1);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "");

    root.SetActive(true);
    EXPECT_EQ(TakeTrace(), "b.wake b.enable a.wake a.enable ");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "b.start a.start b.update a.update b.late a.late ");

    // Switches a off by itself. When the root returns, b alone is enabled again, and neither wakes
    // nor starts a second time.
    root.Child(0).SetActive(false);
    root.SetActive(false);
    root.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.disable b.disable b.enable b.update b.late ");
}

TEST_F(Scene, DestroyingHidesAtOnceAndFreesAtTheFramesEnd) {
    const Handle<Node> node = &CreateNode("a");
    const Handle<Probe> probe = &Probe::On(CreateNode("child", node), trace);
    RunFrames();
    TakeTrace();

    // The second Destroy must change nothing. Searches of the scene no longer find the probe, not
    // even among inactive nodes, but a handle to the node still leads to it until the frame ends.
    probe->actions["update"] = [&] {
        node->Destroy();
        node->Destroy();
        EXPECT_EQ(FindInScene<Probe>(Inactive::Include), nullptr);
        EXPECT_EQ(node->FindInChildren<Probe>(), probe.Get());
    };
    // The parent is still there and readable while its child's destroy hook runs.
    probe->actions["destroy"] = [&] { EXPECT_EQ(node->Name(), "a"); };
    RunFrames();
    EXPECT_EQ(TakeTrace(), "child.update child.disable child.destroy ");
    EXPECT_FALSE(node);
    EXPECT_FALSE(probe);
    EXPECT_EQ(world->NodeCount(), 0);
}

TEST_F(Scene, ADestroyHookMayDestroyAndAdoptOtherNodes) {
    Node& first = CreateNode("first");
    Node& second = CreateNode("second");
    Node& adopted = CreateNode("adopted");
    Probe::On(second, trace);
    // All three changes hit the world while it is freeing nodes. Both the adopted node and the one
    // created late hang under a dying parent and must go with it, hence the count of 0.
    Probe::On(first, trace).actions["destroy"] = [&] {
        second.Destroy();
        adopted.SetParent(&first);
        CreateNode("late", &first);
    };
    first.Destroy();
    RunFrames();
    EXPECT_THAT(trace, testing::EndsWith("first.destroy second.disable second.destroy "));
    EXPECT_EQ(world->NodeCount(), 0);
}

TEST_F(Scene, AFailingHookIsLoggedAndTheFrameGoesOn) {
    // Using an empty handle throws. The error costs a the rest of this hook, but neither b's
    // update nor a's own late update.
    Probe::On(CreateNode("a"), trace).actions["update"] = [] { Handle<Node>()->Destroy(); };
    Probe::On(CreateNode("b"), trace);
    RunFrames();
    EXPECT_THAT(trace, testing::HasSubstr("b.update a.late"));
    EXPECT_EQ(TakeErrors("empty handle"), 1);
}

TEST_F(Scene, QuitComesBeforeTeardownInWhichNothingIsCreated) {
    Probe::On(CreateNode("a"), trace).actions["destroy"] = [] { CreateNode("ghost"); };
    TakeTrace();
    world->SetPaused(true);
    // Repeating a state raises no hook: the trace holds one pause.
    world->SetPaused(true);
    world->SetPaused(false);
    // Tears the world down. No frame has run, so the trace has no start, and the node that the
    // destroy hook asks for is refused with an error.
    Restart();
    EXPECT_EQ(trace, "a.pause a.resume a.quit a.disable a.destroy ");
    EXPECT_EQ(TakeErrors("during teardown"), 1);
}

TEST_F(Scene, ReparentingKeepsThePoseAskedFor) {
    Node& parent = CreateNode("parent");
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    Node& child = CreateNode("child");
    child.SetLocalPosition({0, 0, 1});

    child.SetParent(&parent, Keep::LocalPose);
    // The quarter turn takes forward to the right, and the scale doubles it: (1, 0, 0) + 2 * (1,
    // 0, 0) = (3, 0, 0).
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), IsNear(Vec3(1, 2, 3)));
    parent.SetLocalPosition({1, 5, 0});
    // Without a second argument SetParent keeps the world pose, so the parent's turn and scale
    // move into the child.
    child.SetParent(nullptr);
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 5, 0)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(child.TransformDirection(Forward), IsNear(Right));

    // A scale of zero cannot be inverted. The child has to land on the parent's position and not
    // on an undefined one.
    parent.SetLocalScale(0);
    child.SetParent(&parent);
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 5, 0)));
    // Would make the parent a descendant of itself.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(Scene, SearchesFollowSiblingOrderAndSkipInactiveNodesUnlessAsked) {
    Node& root = CreateNode("root");
    Probe& hidden = Probe::On(CreateNode("leaf", &CreateNode("a", &root)), trace);
    Probe& shown = Probe::On(CreateNode("leaf", &CreateNode("b", &root)), trace);
    root.Find("a")->SetActive(false);

    EXPECT_EQ(FindInScene<Probe>(), &shown);
    EXPECT_EQ(world->FindNode("a/leaf"), nullptr);
    EXPECT_EQ(world->FindNode("a/leaf", Inactive::Include), &hidden.GetNode());
    // Reordering the siblings changes the order of the results; the order of creation does not
    // count.
    root.Find("b")->SetAsFirstSibling();
    EXPECT_THAT(FindAllInScene<Probe>(Inactive::Include), testing::ElementsAre(&shown, &hidden));
}

TEST_F(Scene, TimersFollowGameTimeWhoseStepIsClamped) {
    StopwatchTimer stopwatch(1);
    auto countdown = std::make_unique<CountdownTimer>(0.5f);
    // The timer is destroyed from within its own event, which it has to survive.
    countdown->Stopped().Connect(nullptr, [&] { countdown.reset(); });
    stopwatch.Start();
    countdown->Start();

    devices.clock.Advance(3600);
    RunFrames();
    world->SetTimeScale(0.5f);
    RunSeconds(0.6f);
    // The hour counts as a step of 0.1, and 0.6 seconds at half speed as 0.3: 1 + 0.1 + 0.3 = 1.4.
    // The countdown has 0.1 left and ends during the next 0.15.
    EXPECT_NEAR(stopwatch.CurrentTime(), 1.4f, 1e-3f);
    EXPECT_TRUE(countdown);
    stopwatch.Pause();
    RunSeconds(0.3f);
    EXPECT_NEAR(stopwatch.CurrentTime(), 1.4f, 1e-3f);
    EXPECT_FALSE(countdown);
}

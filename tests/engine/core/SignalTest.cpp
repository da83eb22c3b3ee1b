/*
 * Covers how callbacks and references behave when the objects behind them go away. Handles and
 * guarded callbacks turn inert once their object dies, signals drop listeners whose owner is gone,
 * and the bus delivers messages by type. Counter serves as the owner in these tests, and its total
 * shows which calls arrived.
 */
#include "engine/core/Signal.h"

#include "engine/core/Handle.h"
#include "engine/core/MessageBus.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Ping {
    int value = 0;
};
// Derives from Ping so that a bus which also delivered to subscribers of the base type would be
// caught.
struct LoudPing : Ping {};

struct Counter : Object {
    int total = 0;

    void Add(int amount) { total += amount; }
    void OnPing(const Ping& ping) { total += ping.value; }
};

} // namespace

TEST(Handle, StaysEmptyWhenItsSlotIsReused) {
    auto first = std::make_unique<Counter>();
    const Handle<Counter> handle = first.get();
    EXPECT_EQ(handle.Get(), first.get());

    first.reset();
    // Must be created after the reset, so that it takes the freed slot; the old handle must not
    // then point to it.
    const Counter second;
    EXPECT_EQ(second.Key().slot, handle.Key().slot);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Add(1), std::logic_error);
}

TEST(Object, GuardedCallbacksEndWithIt) {
    auto owner = std::make_unique<Counter>();
    int calls = 0;
    const Action callback = owner->Guarded([&] { ++calls; });
    callback();
    owner.reset();
    callback();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, KnowsAMemberFunctionByItsOwner) {
    Signal<int> signal;
    Counter a;
    Counter b;
    signal.Connect(&a, &Counter::Add);
    // Connecting the same pair again adds nothing: the first Emit brings a.total to 1, not 2.
    signal.Connect(&a, &Counter::Add);
    signal.Connect(&b, &Counter::Add);
    signal.Emit(1);
    signal.Disconnect(&a, &Counter::Add);
    signal.Emit(10);
    EXPECT_EQ(a.total, 1);
    EXPECT_EQ(b.total, 11);
}

TEST(Signal, SurvivesChangesDuringDelivery) {
    Signal<> signal;
    std::string calls;
    auto doomed = std::make_unique<Counter>();
    ListenerId first{};
    ListenerId second{};
    // The listener goes on using its captures after it disconnects itself, so a signal must keep a
    // running callback alive. In the same Emit, the second and the ownerless listener are skipped,
    // and the one added here waits for the next Emit.
    first = signal.Connect(nullptr, [&] {
        signal.Disconnect(first);
        signal.Disconnect(second);
        doomed.reset();
        signal.Connect(nullptr, [&] { calls += "new "; });
        calls += "first ";
    });
    second = signal.Connect(nullptr, [&] { calls += "disconnected "; });
    signal.Connect(doomed.get(), [&] { calls += "ownerless "; });
    signal.Connect(nullptr, [&] { calls += "last "; });

    signal.Emit();
    signal.Emit();
    EXPECT_EQ(calls, "first last last new ");
}

TEST(Signal, GoesOnAfterAListenerThrowsOrDestroysIt) {
    // Held by pointer so that a listener can destroy the signal while Emit is still running; the
    // listeners after it are called all the same.
    auto signal = std::make_unique<Signal<>>();
    bool reachedEnd = false;
    signal->Connect(nullptr, [] { throw std::runtime_error("broken listener"); });
    signal->Connect(nullptr, [&] { signal.reset(); });
    signal->Connect(nullptr, [&] { reachedEnd = true; });
    signal->Emit();
    EXPECT_TRUE(reachedEnd);
    EXPECT_EQ(TakeErrors("broken listener"), 1);
}

TEST(MessageBus, DeliversTheExactTypeAtOnceEvenWhenNested) {
    MessageBus bus;
    Counter counter;
    bus.Subscribe(&counter, &Counter::OnPing);
    // The nested Ping adds 2 * 100 before Publish returns. A total of 202 would mean that the
    // LoudPing had reached OnPing too.
    bus.Subscribe<LoudPing>(&counter, [&](const LoudPing& ping) {
        bus.Publish(Ping{ping.value * 100});
        EXPECT_EQ(counter.total, 200);
    });
    bus.Publish(LoudPing{{2}});
    bus.Unsubscribe<Ping>(&counter);
    bus.Publish(Ping{1});
    EXPECT_EQ(counter.total, 200);
}

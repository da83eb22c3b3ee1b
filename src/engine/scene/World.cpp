/*
 * Sets up and tears down the one current world and drives its frame. `RunFrame` advances the
 * clock, starts new components, runs fixed steps, then alternates component hooks, routines and
 * phase signals, and frees destroyed objects near the end. Started components sit in three tick
 * lists sorted by execution order, which `RunStartHooks` fills and `Tick` walks. Pause, focus and
 * quit notices bypass the frame and reach components through `Notify`.
 */
#include "engine/scene/World.h"

#include "engine/device/Clock.h"
#include "engine/device/Display.h"
#include "engine/device/KeyValueStore.h"
#include "engine/scene/Input.h"
#include "engine/scene/RoutineRunner.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constinit World* current = nullptr;

enum TickListIndex { Fixed, Update, Late };

} // namespace

World::World(const Devices& devices, std::uint64_t seed)
    : _devices(devices),
      _dice(seed),
      _routines(std::make_unique<RoutineRunner>()),
      _tickLists{{{&Component::OnFixedUpdate, Component::FixedBit},
                  {&Component::OnUpdate, Component::UpdateBit},
                  {&Component::OnLateUpdate, Component::LateBit}}},
      _lastFrameAt(devices.clock.MonotonicSeconds()) {
    if (current)
        throw std::logic_error("there is a world already");
    current = this;
    Service<Input>();
}

World::~World() {
    // Routines stop before the nodes go; the destroy hooks may start new ones, hence the second
    // call.
    _routines->StopAll();
    TearDownRoots(/*evenKept=*/true);
    // `TearDownRoots` has cleared this flag; setting it again makes `CreateNode` throw while the
    // services are destroyed.
    _tearingDown = true;
    _routines->StopAll();
    while (!_services.empty()) {
        // The service leaves the list and the table before it is destroyed at the end of the
        // scope, so `FindService` then yields null for it.
        const OwnedService service = std::move(_services.back());
        _services.pop_back();
        std::ranges::replace(_serviceTable, service.get(), nullptr);
    }
    current = nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("there is no world");
    return *current;
}

void World::AddService(std::size_t index, OwnedService service) {
    _serviceTable.resize(std::max(_serviceTable.size(), index + 1));
    if (_serviceTable[index])
        throw std::logic_error("a service was installed after its first use");
    _serviceTable[index] = service.get();
    _services.push_back(std::move(service));
}

void World::RunFrame() {
    using Point = RoutineRunner::Point;

    AdvanceTime();
    At(FramePhase::Input).Emit();
    At(FramePhase::CanvasEvents).Emit();
    RunStartHooks();
    RunFixedSteps();

    Tick(_tickLists[Update]);
    At(FramePhase::Fingers).Emit();

    _routines->Resume(Point::Update);
    for (FramePhase phase : {FramePhase::Timers, FramePhase::Tweens, FramePhase::Clips, FramePhase::Particles})
        At(phase).Emit();

    Tick(_tickLists[Late]);
    _routines->Resume(Point::PostLateUpdate);
    for (FramePhase phase : {FramePhase::Layout, FramePhase::Draw, FramePhase::Audio})
        At(phase).Emit();

    FlushDestruction();
    _routines->Resume(Point::EndOfFrame);
    // End-of-frame routines may destroy objects, which must be gone before the scene-load phase.
    FlushDestruction();
    At(FramePhase::SceneLoad).Emit();
}

void World::AdvanceTime() {
    const double now = _devices.clock.MonotonicSeconds();
    // A hitch of 0.25 s counts as 0.1 s, and the excess is dropped, not carried over.
    _time.unscaledDelta = Clamp(static_cast<float>(now - std::exchange(_lastFrameAt, now)), 0.0f, MaxFrameSeconds);
    _time.delta = _time.unscaledDelta * _time.scale;
    _time.unscaledNow += _time.unscaledDelta;
    _time.now += _time.delta;
    ++_time.frame;
}

void World::RunStartHooks() {
    // Components queued by a start hook are handled in the next round, still in this frame.
    while (!_awaitingStart.empty()) {
        std::vector<Component*> due = std::exchange(_awaitingStart, {});
        std::ranges::stable_sort(due, {}, &Component::ExecutionOrder);
        for (Component* component : due) {
            if (component->_started || !component->_running || component->IsDestroying())
                continue;
            component->_started = true;
            for (TickList& list : _tickLists) {
                // `upper_bound` puts a component after those of equal order, so ties keep their
                // order of starting.
                const auto place = std::ranges::upper_bound(list.components, component->ExecutionOrder(), {},
                                                            &Component::ExecutionOrder);
                list.components.insert(place, component);
            }
            component->RunHook(&Component::OnStart);
        }
    }
}

void World::RunFixedSteps() {
    _fixedBacklog += _time.delta;
    const float frameDelta = std::exchange(_time.delta, FixedStepSeconds);
    // With an empty backlog, a delta of 0.05 gives two steps and leaves about 0.01 for later
    // frames.
    for (; _fixedBacklog >= FixedStepSeconds; _fixedBacklog -= FixedStepSeconds) {
        Tick(_tickLists[Fixed]);
        _routines->Resume(RoutineRunner::Point::FixedStep);
    }
    _time.delta = frameDelta;
}

void World::Tick(TickList& list) {
    // No hook can change the list: it grows with the start hooks and loses the destroyed at the frame's end.
    for (Component* component : list.components) {
        if (component->_running && !component->IsDestroying())
            component->RunHook(list.hook);
    }
    // Components that are merely not running stay listed; those without this list's bit are
    // dropped.
    std::erase_if(list.components, [&](const Component* component) { return !(component->_ticks & list.bit); });
}

void World::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused)
        Notify([paused](Component& component) { component.OnPause(paused); });
}

void World::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        Notify([focused](Component& component) { component.OnFocus(focused); });
}

void World::Quit() {
    // Set before the notices, so an `OnQuit` that calls `Quit` again returns at once.
    if (std::exchange(_quit, true))
        return;
    Notify([](Component& component) { component.OnQuit(); });
    _devices.store.Flush();
}

void World::Fail(std::string error) {
    if (_failure.empty())
        _failure = std::move(error);
}

void World::Notify(const std::function<void(Component&)>& notice) {
    std::vector<Component*> components = FindAll<Component>();
    // Stable, so components of equal order are told in the order `FindAll` found them.
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
    for (Component* component : components) {
        try {
            if (component->_awake)
                notice(*component);
        } catch (...) {
            component->LogFailure();
        }
    }
}

double RealTime() {
    return GetDevices().clock.MonotonicSeconds();
}

Vec2 ScreenSize() {
    return GetDevices().display.ScreenSize();
}

} // namespace engine

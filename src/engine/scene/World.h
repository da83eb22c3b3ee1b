#pragma once

#include "engine/core/MessageBus.h"
#include "engine/core/Random.h"
#include "engine/device/Devices.h"
#include "engine/scene/Node.h"

#include <span>

namespace engine {

class RoutineRunner;

/// The points of a frame at which the engine's systems run, in order; the comments say what comes between them.
enum class FramePhase {
    Input,
    CanvasEvents,
    // Start hooks, fixed steps, update hooks.
    Fingers,
    // Routines that wait for a frame, a time or a condition.
    Timers,
    Tweens,
    Clips,
    Particles,
    // Late-update hooks, routines that wait for them.
    Layout,
    Draw,
    Audio,
    // Destruction, routines that wait for the frame's end, destruction again.
    SceneLoad,
};

/// The frame's clock, in seconds. It stands still between frames.
struct FrameTime {
    /// Game time since the last frame; inside a fixed step, the step's length.
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    /// Frames begun so far.
    std::int64_t frame = 0;
    /// How fast game time runs; 0 stops it.
    float scale = 1;
};

/// One game: it owns every node, component, routine and service, and runs the frame. Only one exists at a time.
class World {
public:
    static constexpr float FixedStepSeconds = 0.02f;
    /// A longer frame counts as this long, so that a hitch does not make things jump.
    static constexpr float MaxFrameSeconds = 0.1f;

    World(const Devices& devices, std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    void RunFrame();
    Signal<>& At(FramePhase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// These reach the components at once, and only when they change something.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Sends the quit notice, once, and flushes the key-value store.
    void Quit();
    bool IsPaused() const { return _paused; }
    bool HasQuit() const { return _quit; }
    /// The game cannot go on: the program around it is to end with this error, after the frame that asks. The first
    /// reason counts.
    void Fail(std::string error);
    /// Empty unless the game has failed.
    const std::string& Failure() const { return _failure; }

    const Devices& GetDevices() const { return _devices; }
    const FrameTime& Time() const { return _time; }
    void SetTimeScale(float scale) { _time.scale = scale > 0 ? scale : 0; }
    MessageBus& Bus() { return _bus; }
    Random& Dice() { return _dice; }
    RoutineRunner& Routines() { return *_routines; }

    /// The world's one `T`, made on first use. Services outlive every node and end newest first.
    template <class T>
    T& Service() {
        T* service = FindService<T>();
        return service ? *service : Install(std::make_unique<T>());
    }

    /// Null when nothing has used the service yet.
    template <class T>
    T* FindService() const {
        const std::size_t index = TypeIndex<T>();
        return index < _serviceTable.size() ? static_cast<T*>(_serviceTable[index]) : nullptr;
    }

    /// Hands over a service that needs arguments, before its first use.
    template <class T>
    T& Install(std::unique_ptr<T> service) {
        T& installed = *service;
        AddService(TypeIndex<T>(), {service.release(), [](void* owned) { delete static_cast<T*>(owned); }});
        return installed;
    }

    /// An active, empty node. Throws while a scene or the world is being torn down.
    Node& CreateNode(std::string name, Node* parent = nullptr);
    const std::vector<Node*>& Roots() const { return _roots; }
    int NodeCount() const { return static_cast<int>(_nodes.size()); }
    /// Activates several nodes as one, so that their components wake in execution order.
    void ActivateTogether(std::span<Node* const> nodes);
    /// Destroys every root that is not kept across scenes, at once. Only for the scene-load phase.
    void UnloadScene();

    /// The first `T` in tree order.
    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const {
        for (const Node* root : _roots) {
            if (T* found = Searches(*root, inactive) ? root->FindInChildren<T>(inactive) : nullptr)
                return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const Node* root : _roots) {
            if (Searches(*root, inactive))
                root->ForEachInChildren<T>(inactive, [&](T& component) { found.push_back(&component); });
        }
        return found;
    }

    /// The first node, in tree order, with this name; or at this path, which may begin at any depth.
    Node* FindNode(std::string_view path, Inactive inactive = Inactive::Skip) const;

private:
    friend class Component;
    friend class Node;

    using OwnedService = std::unique_ptr<void, void (*)(void*)>;

    /// The started components that still want one of the update hooks, in execution order.
    struct TickList {
        void (Component::*hook)();
        std::uint8_t bit;
        std::vector<Component*> components;
    };

    static bool Searches(const Node& node, Inactive inactive) {
        return !node.IsDestroying() && (node.IsActive() || inactive == Inactive::Include);
    }
    static Node* FindNodeAmong(const std::vector<Node*>& nodes, std::string_view path, Inactive inactive);

    void AddService(std::size_t index, OwnedService service);
    void AdvanceTime();
    void RunStartHooks();
    void RunFixedSteps();
    void Tick(TickList& list);
    void Notify(const std::function<void(Component&)>& notice);
    void TearDownRoots(bool evenKept);
    void FlushDestruction();
    void RunDestroyHooks();
    void FreeDestroyed();

    Devices _devices;
    Random _dice;
    FrameTime _time;
    MessageBus _bus;
    std::array<Signal<>, static_cast<std::size_t>(FramePhase::SceneLoad) + 1> _phases;
    std::unique_ptr<RoutineRunner> _routines;
    std::vector<OwnedService> _services;
    std::vector<void*> _serviceTable;

    std::vector<std::unique_ptr<Node>> _nodes;
    std::vector<Node*> _roots;
    std::vector<Component*> _awaitingStart;
    std::array<TickList, 3> _tickLists;
    std::vector<Node*> _doomedNodes;
    std::vector<Component*> _doomedComponents;

    double _lastFrameAt = 0;
    double _fixedBacklog = 0;
    int _lastInstanceId = 0;
    bool _paused = false;
    bool _focused = true;
    bool _quit = false;
    std::string _failure;
    bool _tearingDown = false;
};

// Short ways to the current world.

inline const FrameTime& Time() {
    return World::Current().Time();
}

/// Seconds since the application started, pauses included.
double RealTime();

inline const Devices& GetDevices() {
    return World::Current().GetDevices();
}

inline KeyValueStore& Store() {
    return GetDevices().store;
}

/// The virtual screen's size.
Vec2 ScreenSize();

inline MessageBus& Bus() {
    return World::Current().Bus();
}

/// The game's random numbers.
inline Random& Dice() {
    return World::Current().Dice();
}

template <class T>
T& Service() {
    return World::Current().Service<T>();
}

inline Node& CreateNode(std::string name, Node* parent = nullptr) {
    return World::Current().CreateNode(std::move(name), parent);
}

template <class T>
T* FindInScene(Inactive inactive = Inactive::Skip) {
    return World::Current().Find<T>(inactive);
}

template <class T>
std::vector<T*> FindAllInScene(Inactive inactive = Inactive::Skip) {
    return World::Current().FindAll<T>(inactive);
}

} // namespace engine

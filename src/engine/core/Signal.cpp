/*
 * Keeps a signal's listeners in a shared `State` and runs them in the order they were added.
 * Removal has two stages: a listener is first flagged, and its entry is erased only while no
 * delivery is running. Adding, removing and finishing a delivery each attempt that erasure.
 */
#include "engine/core/Signal.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace engine {

struct SignalBase::State {
    struct Listener {
        ListenerId id;
        ObjectKey owner;
        MethodKey method;
        std::function<void(void*)> call;
        bool removed = false;

        // A default key means no owner, so such a listener lives until it is removed.
        bool IsLive() const { return !removed && (owner == ObjectKey{} || owner.Exists()); }
    };

    /// Boxed, so that a running listener stays in place while the list grows.
    std::vector<std::unique_ptr<Listener>> listeners;
    std::uint64_t lastId = 0;
    // A count, not a flag, because a listener may emit the same signal again.
    int deliveries = 0;

    void Prune() {
        if (deliveries == 0)
            std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        // The flag makes a running delivery skip the listener even though its entry stays.
        for (const auto& listener : listeners)
            listener->removed |= matches(*listener);
        Prune();
    }
};

void SignalBase::Disconnect(ListenerId id) {
    if (_state)
        _state->RemoveIf([&](const State::Listener& listener) { return listener.id == id; });
}

void SignalBase::Disconnect(const Object* owner) {
    if (_state && owner)
        _state->RemoveIf([&](const State::Listener& listener) { return listener.owner == owner->Key(); });
}

void SignalBase::Clear() {
    if (_state)
        _state->RemoveIf([](const State::Listener&) { return true; });
}

bool SignalBase::HasListeners() const {
    return _state && std::ranges::any_of(_state->listeners, [](const auto& listener) { return listener->IsLive(); });
}

ListenerId SignalBase::Add(const Object* owner, const MethodKey& method, std::function<void(void*)> call) {
    if (!_state)
        _state = std::make_shared<State>();
    _state->Prune();
    // Ids start at 1, so a default `ListenerId` matches no listener.
    const ListenerId id{++_state->lastId};
    _state->listeners.push_back(
        std::make_unique<State::Listener>(id, owner ? owner->Key() : ObjectKey{}, method, std::move(call)));
    return id;
}

void SignalBase::Remove(const Object* owner, const MethodKey& method) {
    if (!_state || !owner)
        return;
    _state->RemoveIf(
        [&](const State::Listener& listener) { return listener.owner == owner->Key() && listener.method == method; });
}

void SignalBase::Deliver(void* arguments) const {
    // This copy keeps the list alive if a listener destroys the signal.
    const std::shared_ptr<State> state = _state;
    if (!state)
        return;
    ++state->deliveries;
    // The count is taken before the first call: with three listeners, one added meanwhile gets
    // index 3 and waits. Indexing survives the vector's reallocation, which iterators would not.
    for (std::size_t i = 0, count = state->listeners.size(); i < count; ++i) {
        const State::Listener& listener = *state->listeners[i];
        if (listener.IsLive())
            CatchAndLog("a listener", [&] { listener.call(arguments); });
    }
    --state->deliveries;
    state->Prune();
}

} // namespace engine

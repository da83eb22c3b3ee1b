#pragma once

#include "engine/core/Signal.h"
#include "engine/core/TypeIndex.h"

#include <vector>

namespace engine {

/// One signal for each payload type, so that a publisher and its subscribers need not know each other.
class MessageBus {
public:
    template <class Payload, class Listener>
    ListenerId Subscribe(const Object* owner, Listener listener) {
        return Channel<Payload>().Connect(owner, std::move(listener));
    }

    template <class Owner, class Base, class Payload>
    ListenerId Subscribe(Owner* owner, void (Base::*method)(const Payload&)) {
        return Channel<Payload>().Connect(owner, method);
    }

    template <class Payload>
    void Unsubscribe(const Object* owner) {
        Channel<Payload>().Disconnect(owner);
    }

    /// Reaches the subscribers of exactly this type before it returns.
    template <class Payload>
    void Publish(const Payload& payload) {
        Channel<Payload>().Emit(payload);
    }

private:
    template <class Payload>
    Signal<const Payload&>& Channel() {
        const std::size_t index = TypeIndex<Payload>();
        if (index >= _channels.size())
            _channels.resize(index + 1);
        if (!_channels[index])
            _channels[index] = std::make_shared<Signal<const Payload&>>();
        return static_cast<Signal<const Payload&>&>(*_channels[index]);
    }

    std::vector<std::shared_ptr<SignalBase>> _channels;
};

} // namespace engine

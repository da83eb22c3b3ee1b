#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>

namespace engine {

/// Identifies one connection of one signal. The default names none.
enum class ListenerId : std::uint64_t {};

/// What every `Signal` has in common, whatever its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(SignalBase&&) = default;

    void Disconnect(ListenerId id);
    /// Removes every listener that `owner` connected.
    void Disconnect(const Object* owner);
    template <class Method>
    void Disconnect(const Object* owner, Method method) {
        Remove(owner, KeyOf(method));
    }
    void Clear();
    bool HasListeners() const;

protected:
    using MethodKey = std::array<unsigned char, sizeof(void (Object::*)())>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    ListenerId Add(const Object* owner, const MethodKey& method, std::function<void(void*)> call);
    void Remove(const Object* owner, const MethodKey& method);
    void Deliver(void* arguments) const;

private:
    struct State;

    /// Shared with a delivery in progress, which a listener may outlive the signal in.
    std::shared_ptr<State> _state;
};

/// Calls its listeners at once, in the order they connected. A listener ends with its owner. Listeners may connect,
/// disconnect, emit and destroy during a delivery; one that connects then is first called by the next delivery.
/// A listener that throws is logged and does not keep the others from running.
template <class... Arguments>
class Signal : public SignalBase {
public:
    /// Connects a member function of `owner`, or any callable. Connecting a member function again moves it to the end
    /// and never doubles it. A null owner is only for a callable that outlives the signal.
    template <class Owner, class Listener>
    ListenerId Connect(Owner owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Remove(owner, KeyOf(listener));
            return Add(owner, KeyOf(listener), [object = &*owner, listener](void* arguments) {
                std::apply([&](Arguments&... values) { (object->*listener)(values...); }, Unpack(arguments));
            });
        } else {
            return Add(owner, {}, [listener = std::move(listener)](void* arguments) mutable {
                std::apply(listener, Unpack(arguments));
            });
        }
    }

    void Emit(Arguments... arguments) const {
        Pack pack{arguments...};
        Deliver(&pack);
    }

private:
    using Pack = std::tuple<Arguments&...>;

    static Pack& Unpack(void* arguments) { return *static_cast<Pack*>(arguments); }
};

} // namespace engine

#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>

namespace engine {

[[noreturn]] void ThrowEmptyHandle(const char* where);

/// A weak reference: it behaves like a `T*` that turns null when its object is gone.
/// `T` is an `Object`, or an interface that the object implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _key(KeyOf(object)) {}

    template <class Other>
        requires(!std::same_as<Other, T> && std::convertible_to<Other*, T*>)
    Handle(const Handle<Other>& other) : _object(other.Get()), _key(other.Key()) {}

    T* Get() const { return _key.Exists() ? _object : nullptr; }
    operator T*() const { return Get(); }

    /// Throws when the handle is empty.
    T& operator*() const {
        if (!_key.Exists())
            ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return *_object;
    }
    T* operator->() const { return &**this; }

    /// Still tells one dead object from another, where `==` sees two nulls.
    ObjectKey Key() const { return _key; }

private:
    static ObjectKey KeyOf(T* object) {
        const auto* base = dynamic_cast<const Object*>(object);
        return base ? base->Key() : ObjectKey{};
    }

    T* _object = nullptr;
    ObjectKey _key;
};

} // namespace engine

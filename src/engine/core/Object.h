#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

using Action = std::function<void()>;

/// Names one object for as long as it exists, and nothing afterwards. The default names nothing.
struct ObjectKey {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool Exists() const;
    bool operator==(const ObjectKey&) const = default;
};

/// Anything that a `Handle` can refer to, and that can own listeners, routines and tweens.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectKey Key() const { return _key; }

    /// True from `Destroy` until the frame's end frees the object.
    bool IsDestroying() const { return _destroying; }

    /// Wraps a callback that captures this object, so that it does nothing once the object is gone.
    template <class Function>
    auto Guarded(Function function) const {
        return [key = _key, function = std::move(function)](auto&&... arguments) {
            if (key.Exists())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    void MarkDestroying() { _destroying = true; }

    /// Empties every handle now, ahead of the destructor.
    void Expire();

private:
    ObjectKey _key;
    bool _destroying = false;
};

} // namespace engine

#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string_view>

namespace engine {

/// A component with properties that a clip's tracks can drive, such as "alpha" or "color".
class Animatable {
public:
    /// Takes a curve's sample. It is only called while the component exists.
    using Setter = std::function<void(const Vec4&)>;

    /// Empty when the component has no such property.
    virtual Setter BindProperty(std::string_view name) = 0;

protected:
    virtual ~Animatable() = default;
};

} // namespace engine

#pragma once

#include <memory>

namespace engine {

class Template;

/// Loaded content, shared and read-only. As a field it is written as the resource's path, or in place.
template <class T>
using Asset = std::shared_ptr<const T>;

} // namespace engine

#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name without its namespaces, for a log line.
std::string TypeName(const std::type_info& type);

} // namespace engine

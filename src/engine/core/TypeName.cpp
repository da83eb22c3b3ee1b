/*
 * Shortens a demangled type name by cutting off its leading namespaces.
 */
#include "engine/core/TypeName.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Searching back from the first "<" ignores colons in template arguments: "a::B<c::D>" gives
    // "B<c::D>".
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace engine

#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>

/// Lists, as the last thing in a struct, the fields that content may set. A field's key is its name, less any
/// leading underscore.
#define ENGINE_RECORD(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())

/// The same for a class with a base, such as a component; the fields of a base that lists its own are included.
/// A member function without parameters may be listed too, which lets a template bind an event to it.
#define ENGINE_FIELDS(Type, Base, ...) BOOST_DESCRIBE_CLASS(Type, (Base), (__VA_ARGS__), (), ())

/// Gives an enum's values names, for content and logs. It follows the enum, in its namespace.
#define ENGINE_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

/// The same for an enum declared inside a class.
#define ENGINE_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace engine {

/// Calls `visit(name, value)` for each named value, in the order they were listed.
template <class Enum, class Visitor>
void ForEachEnumValue(Visitor visit) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto entry) { visit(std::string_view(entry.name), entry.value); });
}

/// The value's first name; empty when it has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    std::string_view found;
    ForEachEnumValue<Enum>([&](std::string_view name, Enum candidate) {
        if (found.empty() && candidate == value)
            found = name;
    });
    return found;
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    std::optional<Enum> found;
    ForEachEnumValue<Enum>([&](std::string_view name, Enum value) {
        if (name == text)
            found = value;
    });
    return found;
}

} // namespace engine

#pragma once

#include "engine/core/Data.h"
#include "engine/core/Describe.h"
#include "engine/core/Geometry.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>

#include <array>
#include <concepts>
#include <map>
#include <utility>

// Reading values from content. To teach it a new type, declare `void Read(const Data&, Type&)` beside the type.
namespace engine {

void Read(const Data& data, bool& value);
void Read(const Data& data, float& value);
void Read(const Data& data, double& value);
void Read(const Data& data, std::string& value);
/// A vector is a list of its numbers, or one number for all of them.
void Read(const Data& data, Vec2& value);
void Read(const Data& data, Vec3& value);
void Read(const Data& data, Vec4& value);
/// Three Euler angles, or x, y, z, w.
void Read(const Data& data, Quat& value);
/// "#rrggbb", "#rrggbbaa", a name from the palette, or three or four numbers.
void Read(const Data& data, Color& value);

template <std::integral Integer>
void Read(const Data& data, Integer& value) {
    const std::int64_t number = data.AsInteger();
    if (!std::in_range<Integer>(number))
        data.Fail("the number is out of range");
    value = static_cast<Integer>(number);
}

/// A value's name, or the number of a named value.
template <class Enum>
    requires boost::describe::has_describe_enumerators<Enum>::value
void Read(const Data& data, Enum& value) {
    bool found = false;
    ForEachEnumValue<Enum>([&](std::string_view name, Enum candidate) {
        if (data.IsNumber() ? data.AsInteger() == static_cast<std::int64_t>(candidate) : data.AsString() == name) {
            value = candidate;
            found = true;
        }
    });
    if (found)
        return;
    std::string problem = "expected one of:";
    ForEachEnumValue<Enum>([&](std::string_view name, Enum) { problem.append(" ").append(name); });
    data.Fail(problem);
}

template <class T>
void Read(const Data& data, std::optional<T>& value) {
    if (data.IsNull())
        value.reset();
    else
        value = data.As<T>();
}

template <class T>
void Read(const Data& data, std::vector<T>& list) {
    const std::vector<Data> items = data.Items();
    list.clear();
    list.reserve(items.size());
    for (const Data& item : items)
        list.push_back(item.As<T>());
}

template <class T, std::size_t Size>
void Read(const Data& data, std::array<T, Size>& list) {
    const std::vector<Data> items = data.Items();
    if (items.size() != Size)
        data.Fail("expected a list of " + std::to_string(Size));
    for (std::size_t i = 0; i < Size; ++i)
        Read(items[i], list[i]);
}

template <class T, class Compare>
void Read(const Data& data, std::map<std::string, T, Compare>& map) {
    map.clear();
    for (const Data::Member& member : data.Members())
        Read(member.value, map[std::string(member.key)]);
}

/// A type that lists its fields with `ENGINE_RECORD` or `ENGINE_FIELDS`.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

constexpr std::string_view FieldKey(std::string_view memberName) {
    return memberName.substr(memberName.starts_with('_') ? 1 : 0);
}

/// Calls `visit(key, memberPointer)` for each listed field of `T`, its bases' first. With `mod_function` as `Kind` it
/// visits the listed member functions instead.
template <class T, unsigned Kind = 0, class Visitor>
void ForEachField(Visitor&& visit) {
    using namespace boost::describe;
    if constexpr (Record<T>) {
        boost::mp11::mp_for_each<describe_bases<T, mod_any_access>>(
            [&](auto base) { ForEachField<typename decltype(base)::type, Kind>(visit); });
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | Kind>>(
            [&](auto member) { visit(FieldKey(member.name), member.pointer); });
    }
}

/// Sets the fields that `data` names and leaves the others as they are.
template <Record T>
void Read(const Data& data, T& record) {
    for (const Data::Member& member : data.Members()) {
        bool known = false;
        ForEachField<T>([&](std::string_view key, auto field) {
            if (key == member.key) {
                Read(member.value, record.*field);
                known = true;
            }
        });
        if (!known)
            member.value.Fail("unknown field");
    }
}

} // namespace engine

/*
 * Keeps a catalogue of component types by name and uses it to fill components from data and to
 * connect signals to their operations. Types are registered by address, so they must stay where
 * they are. Reading a signal clears it, then finds, for each binding, the first component on the
 * target node whose type offers the named operation.
 */
#include "engine/scene/ComponentType.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

/// Filled before `main`, and never changed afterwards.
std::map<std::string_view, const ComponentType*>& Catalogue() {
    // Static inside the function, so it exists as soon as the first registration asks for it,
    // whatever order static initialisers run in. Its keys are views and own no characters.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

void BindCall(const Data& binding, Signal<>& signal) {
    binding.AllowOnly({"target", "call"});
    const Data call = binding.At("call");
    bool bound = false;
    ReadNodeReference(binding.At("target")).ForEach<Component>([&](Component& component) {
        const ComponentType* type = ComponentType::Of(component);
        // ForEach goes on after a match, so `bound` keeps a second component with the same
        // operation from being connected too.
        if (Action operation = type && !bound ? type->BindOperation(component, call.AsString()) : nullptr) {
            signal.Connect(&component, std::move(operation));
            bound = true;
        }
    });
    if (!bound)
        call.Fail(fmt::format("no component of the target lists an operation \"{}\"", call.AsString()));
}

} // namespace

Node& ReadNodeReference(const Data& data) {
    if (!data.Links())
        data.Fail("only a template can refer to a node");
    return static_cast<Node&>(data.Links()->FindNode(data));
}

void Read(const Data& data, Signal<>& signal) {
    signal.Clear();
    for (const Data& binding : data.Items())
        BindCall(binding, signal);
}

void ComponentType::Register() const {
    if (!Catalogue().emplace(_name, this).second)
        throw std::logic_error(fmt::format("two components are called {}", _name));
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto entry = Catalogue().find(name);
    return entry == Catalogue().end() ? nullptr : entry->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    for (const auto& [name, type] : Catalogue()) {
        // Compares the exact class, so a component of a derived class does not match its base's
        // type.
        if (type->_class == typeid(component))
            return type;
    }
    return nullptr;
}

Component* ComponentType::FindOn(const Node& node) const {
    Component* found = nullptr;
    node.ForEach<Component>([&](Component& component) {
        if (!found && _class == typeid(component))
            found = &component;
    });
    return found;
}

void ComponentType::ReadFields(const Data& data, Component& component) const {
    // Goes through the data, so fields it does not mention keep their values. A registered field
    // called `enabled` comes before the built-in one.
    for (const auto& [key, value] : data.Members()) {
        if (const Field* field = FindField(key))
            field->read(value, field->address(component));
        else if (key == "enabled")
            component.SetEnabled(value.AsBool());
        else
            value.Fail(fmt::format("{} has no such field", _name));
    }
}

Action ComponentType::BindOperation(Component& component, std::string_view name) const {
    const auto operation = std::ranges::find(_operations, name, &Operation::name);
    if (operation == _operations.end())
        return nullptr;
    // The call is captured by reference, so `_operations` must not change once an operation is
    // bound.
    return component.Guarded([&call = operation->call, &component] { call(component); });
}

const ComponentType::Field* ComponentType::FindField(std::string_view key) const {
    const auto field = std::ranges::find(_fields, key, &Field::key);
    return field == _fields.end() ? nullptr : &*field;
}

} // namespace engine

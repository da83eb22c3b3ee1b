#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

#include <typeinfo>

/// Makes a component known to templates under its class name. It stands once in the component's .cpp, inside its
/// namespace; the types of the component's fields must be complete there.
#define ENGINE_COMPONENT(Type) const ::engine::ComponentType Type##Registration(#Type, std::type_identity<Type>{})

namespace engine {

/// The node that a reference in a template names.
Node& ReadNodeReference(const Data& data);

/// A reference to a node, or to the first `T` on it, is the node's name or path; see docs/content.md.
template <class T>
void Read(const Data& data, Handle<T>& handle) {
    if (data.IsNull()) {
        handle = nullptr;
    } else if constexpr (std::same_as<T, Node>) {
        handle = &ReadNodeReference(data);
    } else {
        handle = ReadNodeReference(data).Get<T>();
        if (!handle)
            data.Fail("that node has no component of this field's type");
    }
}

/// An event is a list of {"target": node, "call": operation}, which replaces its listeners.
void Read(const Data& data, Signal<>& signal);

/// A component class's name and field table, which serve loading, access by name and error messages.
class ComponentType {
public:
    template <class T>
    ComponentType(std::string_view name, std::type_identity<T>)
        : _name(name), _class(typeid(T)), _create([] { return std::unique_ptr<Component>(new T); }) {
        ForEachField<T>([this](std::string_view key, auto member) {
            using Value = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
            _fields.push_back({key, typeid(Value), &ReadInto<Value>, [member](Component& component) -> void* {
                                   return &(static_cast<T&>(component).*member);
                               }});
        });
        ForEachField<T, boost::describe::mod_function>([this](std::string_view key, auto method) {
            _operations.push_back({key, [method](Component& component) { (static_cast<T&>(component).*method)(); }});
        });
        Register();
    }
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    /// Null for a class that has no `ENGINE_COMPONENT`.
    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);

    std::string_view Name() const { return _name; }
    std::unique_ptr<Component> Create() const { return _create(); }
    /// The node's component of exactly this class, if any.
    Component* FindOn(const Node& node) const;

    /// Sets the fields that `data` names, and "enabled".
    void ReadFields(const Data& data, Component& component) const;
    /// Null unless the class lists such a field and it is a `Value`.
    template <class Value>
    Value* FieldOf(Component& component, std::string_view key) const {
        const Field* field = FindField(key);
        return field && field->type == typeid(Value) ? static_cast<Value*>(field->address(component)) : nullptr;
    }
    /// Empty unless the class lists such an operation.
    Action BindOperation(Component& component, std::string_view name) const;

private:
    struct Field {
        std::string_view key;
        const std::type_info& type;
        void (*read)(const Data&, void*);
        std::function<void*(Component&)> address;
    };

    struct Operation {
        std::string_view name;
        std::function<void(Component&)> call;
    };

    template <class Value>
    static void ReadInto(const Data& data, void* value) {
        Read(data, *static_cast<Value*>(value));
    }

    void Register() const;
    const Field* FindField(std::string_view key) const;

    std::string_view _name;
    const std::type_info& _class;
    std::unique_ptr<Component> (*_create)();
    std::vector<Field> _fields;
    std::vector<Operation> _operations;
};

/// A listed field of any component by its key, private or not; for developer tools and tests.
template <class Value>
Value* FindField(Component& component, std::string_view key) {
    const ComponentType* type = ComponentType::Of(component);
    return type ? type->FieldOf<Value>(component, key) : nullptr;
}

} // namespace engine

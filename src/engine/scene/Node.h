#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

/// Whether a search also looks at inactive nodes. No search finds what is being destroyed, unless it starts there.
enum class Inactive { Skip, Include };

/// Which pose stays as it is when a node gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene's tree, which carries components. The world owns it; see `CreateNode`.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    /// Never reused within a world.
    int InstanceId() const { return _instanceId; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerRecursively(Layer layer);

    /// This node's own switch.
    bool IsActive() const { return _active; }
    /// This node and all its ancestors are active.
    bool IsActiveInScene() const { return _activeInScene; }
    /// Runs the wake, enable or disable hooks below this node before it returns.
    void SetActive(bool active);

    /// Removes this node and all below it at the frame's end. Until then handles and listeners still work, but the
    /// node is no longer updated, animated, drawn, hit or found. Calling it again does nothing.
    void Destroy();
    void DestroyChildren();
    /// Lets this node's root outlive scene loads.
    void KeepAcrossScenes();

    Node* Parent() const { return _parent; }
    Node& Root();
    /// In drawing order. Copy the list before adding, moving or reordering children while walking it.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// True for `ancestor` itself too.
    bool IsWithin(const Node* ancestor) const;
    /// Makes this the last child of `parent`, or a root of the present scene; nothing if that is its parent already.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    /// An index out of range means the nearer end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The descendant at a path such as "Panel/Title", active or not.
    Node* Find(std::string_view path) const;
    /// The first descendant of that name, breadth first, active or not.
    Node* FindDescendant(std::string_view name) const;

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    /// In the world.
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// Exact unless a turned node lies under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetWorldScale(const Vec3& scale);

    const Mat4& LocalToWorld() const;
    /// An axis that is scaled to nothing maps to 0.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const { return engine::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return engine::TransformPoint(WorldToLocal(), world); }
    /// Directions are only turned, not scaled.
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return Inverse(Rotation()) * world; }
    /// Changes whenever `LocalToWorld` may have, for whoever caches something made from it.
    std::uint32_t PoseVersion() const;

    /// Adds a component, which wakes before this returns when the node is active.
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    /// The same, with `setUp` called on the component before any of its hooks.
    template <class T, class SetUp>
    T& Add(SetUp setUp) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        setUp(component);
        Introduce(component);
        return component;
    }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = Match<T>(*component))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// Calls `visit` with each `T` on this node, in the order they were added.
    template <class T, class Visitor>
    void ForEach(Visitor&& visit) const {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (T* match = Match<T>(*_components[i]))
                visit(*match);
        }
    }

    /// The first `T` on this node or below it, depth first.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) {
            if (Searches(*_children[i], inactive))
                found = _children[i]->FindInChildren<T>(inactive);
        }
        return found;
    }

    /// Calls `visit` with each `T` on this node and below it, depth first, without allocating.
    template <class T, class Visitor>
    void ForEachInChildren(Inactive inactive, Visitor&& visit) const {
        ForEach<T>(visit);
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (Searches(*_children[i], inactive))
                _children[i]->ForEachInChildren<T>(inactive, visit);
        }
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        ForEachInChildren<T>(inactive, [&](T& component) { found.push_back(&component); });
        return found;
    }

    /// The nearest `T` on this node or above it, active or not.
    template <class T>
    T* FindInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// For a loader: adds a component without running a hook. `Introduce` follows once its fields are set.
    Component& Attach(std::unique_ptr<Component> component);
    /// Runs the hooks that a new component is due.
    void Introduce(Component& component);

private:
    friend class Component;
    friend class World;

    Node(World& world, std::string name, int instanceId);

    template <class T>
    T* Match(Component& component) const {
        return Sees(component) ? dynamic_cast<T*>(&component) : nullptr;
    }

    bool Sees(const Object& part) const { return !part.IsDestroying() || IsDestroying(); }
    bool Searches(const Node& child, Inactive inactive) const {
        return Sees(child) && (child._active || inactive == Inactive::Include);
    }

    std::vector<Node*>& Siblings() const;
    void InvalidatePose();
    /// Brings `_activeInScene` up to date from here down, and lists the components whose node changed.
    void SpreadActivity(std::vector<Component*>& changed);
    static void SettleInOrder(std::vector<Component*>& components);
    void RefreshActivity();

    World& _world;
    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _poseStale = true;

    int _instanceId;
    Layer _layer{};
    bool _active = true;
    bool _activeInScene = true;
    bool _keptAcrossScenes = false;
};

} // namespace engine

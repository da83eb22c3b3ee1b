/*
 * Keeps the scene's tree in order: parents, sibling lists, activity, destruction and searches by
 * name. A node sits in exactly one list, its parent's children or the world's roots, and
 * `Siblings` picks which. Changes of activity first spread through the tree and only then reach
 * the components, so hooks run once the whole subtree is up to date.
 */
#include "engine/scene/Node.h"

#include "engine/core/Lists.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Node::Node(World& world, std::string name, int instanceId)
    : _world(world), _name(std::move(name)), _instanceId(instanceId) {}

Node::~Node() = default;

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Node::SetLayerRecursively(Layer layer) {
    _layer = layer;
    for (Node* child : _children)
        child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    std::vector<Component*> changed;
    SpreadActivity(changed);
    SettleInOrder(changed);
}

void Node::SpreadActivity(std::vector<Component*>& changed) {
    const bool activeInScene = _active && (!_parent || _parent->_activeInScene);
    // An unchanged node ends the walk, since what lies below depends on it and cannot have changed
    // either. Switching a parent off thus stops at a child that was already off.
    if (activeInScene == _activeInScene)
        return;
    // This must be set before the children are visited, because they read it from their parent.
    _activeInScene = activeInScene;
    for (const auto& component : _components)
        changed.push_back(component.get());
    for (Node* child : _children)
        child->SpreadActivity(changed);
}

void Node::SettleInOrder(std::vector<Component*>& components) {
    // Routines on every node that went inactive stop before the first hook runs.
    for (Component* component : components) {
        if (!component->_node->_activeInScene)
            component->StopAllRoutines();
    }
    // The sort is stable, so components of equal order keep the tree order, parents before
    // children.
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
    for (Component* component : components)
        component->Settle();
}

void Node::Destroy() {
    if (IsDestroying())
        return;
    // The mark comes first, so a call that comes back to this node returns at once.
    MarkDestroying();
    _world._doomedNodes.push_back(this);
    for (const auto& component : _components)
        component->Destroy();
    DestroyChildren();
}

void Node::DestroyChildren() {
    for (Node* child : _children)
        child->Destroy();
}

void Node::KeepAcrossScenes() {
    Root()._keptAcrossScenes = true;
}

Node& Node::Root() {
    return _parent ? _parent->Root() : *this;
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Node*>& Node::Siblings() const {
    return _parent ? _parent->_children : _world._roots;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == _parent)
        return;
    if (parent && parent->IsWithin(this))
        throw std::logic_error(Path() + " cannot become its own descendant");

    // The world pose has to be read while the old parent still applies.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // `Siblings` follows `_parent`, so the node leaves the old list before the assignment and
    // joins the new one after it.
    std::erase(Siblings(), this);
    _parent = parent;
    _keptAcrossScenes = false;
    Siblings().push_back(this);
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetWorldScale(scale);
    }

    // A node moved under a dying parent shares its fate.
    if (parent && parent->IsDestroying())
        Destroy();
    ForEachInChildren<Component>(Inactive::Include,
                                 [](Component& component) { component.RunHook(&Component::OnParentChanged); });
    RefreshActivity();
}

int Node::SiblingIndex() const {
    return IndexOf(Siblings(), this);
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts in the list without this node: in A, B, C, moving A to 1 gives B, A, C.
    // `SetAsLastSibling` passes 3 there, which is clamped to 2.
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(Count(Siblings()));
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : _children) {
        // "Panel/Title" compares "Panel" here and passes "Title" on. If the first "Panel" has no
        // "Title", the loop goes on to the next child of that name.
        if (!Sees(*child) || child->_name != path.substr(0, slash))
            continue;
        if (Node* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    std::vector<const Node*> queue{this};
    // The queue grows during the walk, so it is indexed; an iterator would not survive
    // `push_back`.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (Node* child : queue[next]->_children) {
            if (!Sees(*child))
                continue;
            if (child->_name == name)
                return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    attached._instanceId = ++_world._lastInstanceId;
    // A component added to a dying node is marked as well.
    if (IsDestroying())
        attached.Destroy();
    return attached;
}

void Node::Introduce(Component& component) {
    component.RunHook(&Component::OnCreate);
    component.Settle();
}

} // namespace engine

/*
 * Creates and finds nodes, and destroys them in batches. Destroyed objects wait in the doomed
 * lists until `FlushDestruction` first runs the destroy hooks of the whole batch, then frees it,
 * and repeats while that dooms more. `TearDownRoots` drives this for a scene or for the whole
 * world.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Node& World::CreateNode(std::string name, Node* parent) {
    if (_tearingDown)
        throw std::logic_error("the node \"" + name + "\" cannot be created during teardown");
    Node& node = *_nodes.emplace_back(new Node(*this, std::move(name), ++_lastInstanceId));
    node._parent = parent;
    node.Siblings().push_back(&node);
    if (parent) {
        node._layer = parent->_layer;
        node._activeInScene = parent->_activeInScene;
        // A child of a doomed parent is doomed too, yet the returned reference stays valid until a
        // flush frees it.
        if (parent->IsDestroying())
            node.Destroy();
    }
    return node;
}

void World::ActivateTogether(std::span<Node* const> nodes) {
    std::vector<Component*> changed;
    for (Node* node : nodes) {
        node->_active = true;
        node->SpreadActivity(changed);
    }
    // Settling waits until all nodes are marked, so that components are ordered across nodes
    // rather than node by node.
    Node::SettleInOrder(changed);
}

Node* World::FindNode(std::string_view path, Inactive inactive) const {
    return FindNodeAmong(_roots, path, inactive);
}

Node* World::FindNodeAmong(const std::vector<Node*>& nodes, std::string_view path, Inactive inactive) {
    const std::size_t slash = path.find('/');
    for (Node* node : nodes) {
        if (!Searches(*node, inactive))
            continue;
        if (node->Name() == path.substr(0, slash)) {
            // For "Menu/Play", a node named Menu is matched here and Play is looked up below it;
            // on failure the search goes on among the children.
            Node* found = slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1));
            if (found && (found->IsActiveInScene() || inactive == Inactive::Include))
                return found;
        }
        if (Node* found = FindNodeAmong(node->Children(), path, inactive))
            return found;
    }
    return nullptr;
}

void World::UnloadScene() {
    TearDownRoots(/*evenKept=*/false);
}

void World::TearDownRoots(bool evenKept) {
    // While set, `CreateNode` throws, so hooks cannot refill the tree that is being emptied.
    _tearingDown = true;
    // A destroy hook can move a node out of a kept tree, and so make a new root.
    do {
        FlushDestruction();
        for (Node* root : _roots) {
            if (evenKept || !root->_keptAcrossScenes)
                root->Destroy();
        }
    } while (!_doomedNodes.empty());
    _tearingDown = false;
}

void World::FlushDestruction() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        RunDestroyHooks();
        FreeDestroyed();
    }
}

void World::RunDestroyHooks() {
    // The hooks may destroy more, which joins this batch.
    for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
        Component& component = *_doomedComponents[i];
        component._ended = true;
        component.StopAllRoutines();
        component.Settle();
        if (component._awake)
            component.RunHook(&Component::OnDestroy);
    }
}

void World::FreeDestroyed() {
    const auto isDoomed = [](const auto& object) { return object->IsDestroying(); };
    // Taken out first, so whatever a destructor dooms goes into fresh lists for the next round.
    const std::vector<Component*> components = std::exchange(_doomedComponents, {});
    const std::vector<Node*> nodes = std::exchange(_doomedNodes, {});

    std::erase_if(_awaitingStart, isDoomed);
    for (TickList& list : _tickLists)
        std::erase_if(list.components, isDoomed);
    // The whole batch expires before the first destructor runs, so no key in it still exists by
    // then.
    for (Component* component : components)
        component->Expire();
    for (Node* node : nodes) {
        node->Expire();
        if (!node->_parent || !node->_parent->IsDestroying())
            std::erase(node->Siblings(), node);
    }

    // Components go first, so that a destructor can still look at its node.
    for (Component* component : components) {
        auto& owned = component->_node->_components;
        const auto place = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
        const std::unique_ptr<Component> freed = std::move(*place);
        owned.erase(place);
    }
    // Tests the key, not `IsDestroying`: a node doomed by a destructor just now has yet to go
    // through its own round.
    if (!nodes.empty())
        std::erase_if(_nodes, [](const auto& node) { return !node->Key().Exists(); });
}

} // namespace engine

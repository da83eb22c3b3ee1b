/*
 * Turns a template's JSON into a tree whose root stays inactive until the caller activates it. A
 * `Builder` first walks the document, placing nested templates, applying overrides and queuing
 * component fields, and then reads the queue in order. Since a placing file queues its changes
 * after those of the file it places, its values are read last. Node references in the fields come
 * back through `FindNode` and are resolved within the file that wrote them.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"

#include <fmt/core.h>

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

/// Sets a layer on a node and on the descendants that only had theirs from it.
void PassLayerDown(Node& node, Layer layer) {
    // The children are compared with the node's old layer, so the node itself must change last. A
    // child on another layer ends the descent, and everything below it is left alone.
    for (Node* child : node.Children()) {
        if (child->GetLayer() == node.GetLayer())
            PassLayerDown(*child, layer);
    }
    node.SetLayer(layer);
}

/// Builds in two passes, since a field may refer to a node further down the file: first all nodes and components,
/// then their fields.
class Builder : private DataLinks {
public:
    explicit Builder(Node& root) : _root(root) {}

    /// Tells whether the root is to be active.
    bool Build(const Template& source) {
        Place(source, _root);
        for (const PendingFields& pending : _pending) {
            _reading = &pending;
            // A later entry may have taken the component away with null after these fields were
            // queued.
            if (!pending.component.IsDestroying())
                pending.type.ReadFields(pending.fields, pending.component);
        }
        // The root is inactive during the build, so inactive components must be included.
        for (Component* component : _root.FindAllInChildren<Component>(Inactive::Include))
            component->GetNode().Introduce(*component);
        return _rootActive;
    }

private:
    /// One placing of one file, which is as far as the references written in it reach.
    struct Scope {
        Node& root;
        /// The renamings from this index on were made by the files that place this one.
        std::size_t firstOuterRenaming = SIZE_MAX;
    };

    struct Renaming {
        const Node* node;
        std::string oldName;
    };

    struct PendingFields {
        const ComponentType& type;
        Component& component;
        Data fields;
        const Scope& scope;
    };

    void Place(const Template& source, Node& node) {
        _placing.push_back(&source);
        Name(node, source.Name());
        Scope& scope = _scopes.emplace_back(Scope{node});
        Describe(source.Source().Root(this), node, scope);
        // This file is now fully described, so later renamings of its nodes come from outside.
        // Until here the index was SIZE_MAX, and lookups saw present names alone.
        scope.firstOuterRenaming = _renamings.size();
        _placing.pop_back();
    }

    void PlaceNested(const Data& path, Node& node) {
        const Asset<Template> nested = path.IsString() ? path.As<Asset<Template>>() : nullptr;
        if (!nested)
            path.Fail("expected a template's path");
        // `_placing` is the chain of files being placed, so A placing B placing A is caught, while
        // placing B twice side by side is allowed.
        if (Contains(_placing, nested.get()))
            path.Fail("a template cannot place itself");
        Place(*_nested.emplace_back(nested), node);
    }

    // The order matters: the nested template must exist before overrides can name its nodes, and
    // the node's own keys then have the last word. This file's children come last, out of the
    // overrides' reach.
    void Describe(const Data& data, Node& node, const Scope& scope) {
        if (const std::optional<Data> path = data.Find("template"))
            PlaceNested(*path, node);
        if (const std::optional<Data> overrides = data.Find("overrides")) {
            for (const auto& [name, changes] : overrides->Members())
                Describe(changes, Resolve(name, changes, node, Scope{node}), scope);
        }
        for (const auto& [key, value] : data.Members()) {
            if (!key.empty() && key.front() >= 'A' && key.front() <= 'Z')
                DescribeComponent(key, value, node, scope);
            else if (key != "template" && key != "overrides" && key != "children")
                SetProperty(key, value, node);
        }
        if (const std::optional<Data> children = data.Find("children")) {
            for (const Data& child : children->Items())
                Describe(child, CreateNode("Node", &node), scope);
        }
    }

    void SetProperty(std::string_view key, const Data& value, Node& node) {
        if (key == "name")
            Name(node, value.As<std::string>());
        else if (key == "active" && &node == &_root)
            _rootActive = value.AsBool();
        else if (key == "active")
            node.SetActive(value.AsBool());
        else if (key == "layer")
            PassLayerDown(node, value.As<Layer>());
        else if (key == "tag")
            node.SetTag(value.As<std::string>());
        else if (key == "position")
            node.SetLocalPosition(value.As<Vec3>());
        else if (key == "rotation")
            node.SetLocalRotation(value.As<Quat>());
        else if (key == "scale")
            node.SetLocalScale(value.As<Vec3>());
        else
            value.Fail("a node has no such property");
    }

    void DescribeComponent(std::string_view typeName, const Data& fields, Node& node, const Scope& scope) {
        const ComponentType* type = ComponentType::Named(typeName);
        if (!type)
            fields.Fail("unknown component type");
        // A component already on the node is reused, so several files can each set some of its
        // fields.
        Component* existing = type->FindOn(node);
        if (!fields.IsNull())
            _pending.push_back({*type, existing ? *existing : node.Attach(type->Create()), fields, scope});
        else if (existing)
            existing->Destroy();
        else
            fields.Fail("there is no such component to take away");
    }

    void Name(Node& node, const std::string& name) {
        _renamings.push_back({&node, node.Name()});
        node.SetName(name);
        // Earlier names stay listed, for files that still use them. A node listed twice under one
        // name would tie with itself in `Resolve`.
        if (std::vector<Node*>& bearers = _nodesByName[name]; !Contains(bearers, &node))
            bearers.push_back(&node);
    }

    /// What a node was called before another file renamed it.
    std::string_view NameWithin(const Scope& scope, const Node& node) const {
        // The first outside renaming holds the name that the file knew. If it wrote "Label" and
        // outer files made that "Title" and then "Caption", the first entry gives "Label".
        for (std::size_t i = scope.firstOuterRenaming; i < _renamings.size(); ++i) {
            if (_renamings[i].node == &node)
                return _renamings[i].oldName;
        }
        return node.Name();
    }

    /// A file's root answers to every name that it has had.
    bool AnswersTo(const Node& node, std::string_view name, const Scope& scope) const {
        if (&node != &scope.root)
            return node.Name() == name || NameWithin(scope, node) == name;
        const auto bearers = _nodesByName.find(std::string(name));
        return bearers != _nodesByName.end() && Contains(bearers->second, &node);
    }

    bool PathEndsWith(const Node& node, std::string_view path, const Scope& scope) const {
        // Matches from the right: for "Panel/Label" the node must answer to "Label" and its direct
        // parent to "Panel". The climb stops at the scope's root, so `node` must lie within it.
        const std::size_t slash = path.rfind('/');
        if (!AnswersTo(node, path.substr(slash + 1), scope))
            return false;
        return slash == std::string_view::npos ||
               (&node != &scope.root && PathEndsWith(*node.Parent(), path.substr(0, slash), scope));
    }

    /// Orders matches: first by how far up from `from` one must go, then by how far down from there.
    static std::pair<int, int> Distance(const Node& from, const Node& to) {
        // Pairs compare by their first number, so a node five steps down, (0, 5), is nearer than a
        // sibling, (1, 1). Both nodes need a common ancestor for the climb to end.
        std::pair<int, int> steps;
        const Node* fork = &from;
        for (; !to.IsWithin(fork); fork = fork->Parent())
            ++steps.first;
        for (const Node* node = &to; node != fork; node = node->Parent())
            ++steps.second;
        return steps;
    }

    Node& Resolve(std::string_view path, const Data& place, Node& from, const Scope& scope) const {
        if (path == ".")
            return from;
        if (path == "/")
            return scope.root;

        Node* nearest = nullptr;
        bool tied = false;
        const auto bearers = _nodesByName.find(std::string(path.substr(path.rfind('/') + 1)));
        for (Node* node : bearers == _nodesByName.end() ? std::span<Node* const>() : std::span(bearers->second)) {
            if (!node->IsWithin(&scope.root) || !PathEndsWith(*node, path, scope))
                continue;
            if (!nearest || Distance(from, *node) < Distance(from, *nearest)) {
                nearest = node;
                // A nearer match voids an earlier tie: after (1, 1), (1, 1) and (0, 2) the third
                // wins alone.
                tied = false;
            } else {
                tied |= Distance(from, *node) == Distance(from, *nearest);
            }
        }
        if (!nearest)
            place.Fail(fmt::format("there is no node \"{}\"", path));
        if (tied)
            place.Fail(fmt::format("\"{}\" names more than one node; give more of its path", path));
        return *nearest;
    }

    std::optional<Color> FindColor(std::string_view name) const override { return Resources().FindColor(name); }

    // Relies on `_reading`, which `Build` sets before each `ReadFields`; the search starts at the
    // component's own node.
    Object& FindNode(const Data& reference) const override {
        return Resolve(reference.AsString(), reference, _reading->component.GetNode(), _reading->scope);
    }

    Node& _root;
    // The root's "active" is handed back instead of applied, since the tree must stay dormant
    // while it is built.
    bool _rootActive = true;
    // A deque, because queued fields hold references to scopes while more are added.
    std::deque<Scope> _scopes;
    std::vector<Renaming> _renamings;
    std::vector<PendingFields> _pending;
    const PendingFields* _reading = nullptr;
    std::unordered_map<std::string, std::vector<Node*>> _nodesByName;
    std::vector<const Template*> _placing;
    /// Keeps alive the documents that `_pending` points into.
    std::vector<Asset<Template>> _nested;
};

} // namespace

DormantTree BuildDormant(const Template& source, Node* parent) {
    Node& root = CreateNode(source.Name(), parent);
    root.SetActive(false);
    try {
        return {root, Builder(root).Build(source)};
    } catch (...) {
        // The nodes made so far all hang below the root, so destroying it clears away a partial
        // build.
        root.Destroy();
        throw;
    }
}

} // namespace engine

/*
 * Keeps the list of a model's carton parts in step with the root's children, and answers which
 * tapes touch which part. Each query gathers the tapes afresh from the hierarchy and filters them
 * by the parts that the tapes themselves name. The gathering starts from the registered entries,
 * so tapes under a new child are missed until `RebuildFromChildren` has run. The global root is no
 * part, but its tapes are included.
 */
#include "game/tape/model/TapeLayerManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "game/tape/TapeManager.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(TapeLayerManager);

namespace {

void AddOnce(std::vector<TapeView*>& tapes, TapeView* tape) {
    if (!Contains(tapes, tape))
        tapes.push_back(tape);
}

} // namespace

void TapeLayerManager::EnsureTapeManagerComponent() {
    GetNode().GetOrAdd<TapeManager>();
}

const TapeLayerManager::LayerEntry* TapeLayerManager::FindByTransform(const Node* part) const {
    const auto found = std::ranges::find_if(_layers, [&](const LayerEntry& e) { return e.layerTransform == part; });
    // An entry whose handle is empty could match a null `part`, so null is ruled out here.
    return part && found != _layers.end() ? &*found : nullptr;
}

void TapeLayerManager::RebuildFromChildren() {
    // New ids go on from the largest of all, since a later child may keep it.
    int lastId = 0;
    for (const LayerEntry& entry : _layers)
        lastId = std::max(lastId, entry.id);

    // Built aside because `known` points into `_layers`. The new list follows the order of the
    // children and drops entries whose child has gone.
    std::vector<LayerEntry> layers;
    for (Node* child : GetNode().Children()) {
        if (child->IsDestroying() || child->Name() == GlobalRootName)
            continue;
        const LayerEntry* known = FindByTransform(child);
        // With ids 2 and 5 known, the first new child gets 6. It takes its visibility from the
        // node, so `ApplyVisibility` leaves it as it is.
        layers.push_back(known ? *known : LayerEntry{++lastId, child, child->IsActive()});
    }
    _layers = std::move(layers);
    ApplyVisibility();
}

void TapeLayerManager::ApplyVisibility() {
    for (const LayerEntry& entry : _layers) {
        if (entry.layerTransform)
            entry.layerTransform->SetActive(entry.visible);
    }
}

std::vector<TapeView*> TapeLayerManager::GetAllTapes() const {
    std::vector<TapeView*> tapes;
    const auto collect = [&](const Node* node) {
        if (node)
            node->ForEachInChildren<TapeView>(Inactive::Include, [&](TapeView& tape) { AddOnce(tapes, &tape); });
    };
    for (const LayerEntry& entry : _layers)
        collect(entry.layerTransform);
    collect(GetNode().Find(GlobalRootName));
    return tapes;
}

std::vector<TapeView*> TapeLayerManager::TapesTouching(const Node* part) const {
    std::vector<TapeView*> tapes = GetAllTapes();
    // `TouchesCartong` is false for null, so an unknown instance id gives an empty list, not every
    // tape.
    std::erase_if(tapes, [&](const TapeView* tape) { return !tape->TouchesCartong(part); });
    return tapes;
}

std::vector<TapeView*> TapeLayerManager::GetTapesForCartong(int cartongInstanceId) const {
    return TapesTouching(FindCartongByInstanceId(cartongInstanceId));
}

std::vector<TapeView*> TapeLayerManager::GetTapesForCartong(const LayerEntry& entry) const {
    return TapesTouching(entry.layerTransform);
}

std::vector<TapeView*> TapeLayerManager::GetMultiCartongTapes() const {
    std::vector<TapeView*> tapes = GetAllTapes();
    std::erase_if(tapes, [](const TapeView* tape) { return !tape->IsMultiCartong(); });
    return tapes;
}

std::map<int, std::vector<TapeView*>> TapeLayerManager::BuildCartongToTapesMap() const {
    std::map<int, std::vector<TapeView*>> tapesByPart;
    // Gives parts without tapes an empty list, so they appear in the map too.
    for (const LayerEntry& entry : _layers) {
        if (entry.layerTransform)
            tapesByPart.try_emplace(entry.layerTransform->InstanceId());
    }
    for (TapeView* tape : GetAllTapes()) {
        for (const Node* part : tape->RelatedCartongs()) {
            // A tape may name a part that has no entry, whose key is then made here; a part named
            // twice still lists the tape once.
            if (part)
                AddOnce(tapesByPart[part->InstanceId()], tape);
        }
    }
    return tapesByPart;
}

Node* TapeLayerManager::FindCartongByInstanceId(int instanceId) const {
    // Searches the children rather than `_layers`, so a part is found even before it has an entry.
    for (Node* child : GetNode().Children()) {
        if (child->InstanceId() == instanceId && child->Name() != GlobalRootName)
            return child;
    }
    return nullptr;
}

std::string TapeLayerManager::GetCartongName(int instanceId) const {
    const Node* part = FindCartongByInstanceId(instanceId);
    return part ? part->Name() : "Unknown (" + std::to_string(instanceId) + ")";
}

Node& TapeLayerManager::GetOrCreateGlobalRoot() {
    // Looked up by name first, so repeated calls return the same root.
    Node* root = GetNode().Find(GlobalRootName);
    return root ? *root : CreateNode(std::string(GlobalRootName), &GetNode());
}

bool TapeLayerManager::HasGlobalRoot() const {
    return GetNode().Find(GlobalRootName) != nullptr;
}

} // namespace peelbox

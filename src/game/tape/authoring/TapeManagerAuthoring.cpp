/*
 * Refills the manager's tapes and its records of which tapes lie on which object, both from the
 * layer manager. The tapes have to come first, because the records are matched against them;
 * rebuilding the records alone uses the tapes already held.
 */
#include "engine/scene/Node.h"
#include "game/tape/TapeManager.h"
#include "game/tape/model/TapeLayerManager.h"

#include <algorithm>

namespace peelbox {
namespace {

bool Counts(const engine::Node* node, bool includeInactive) {
    return node && (includeInactive || node->IsActiveInScene());
}

/// The registry's direct child that a tape lies in.
const engine::Node* InferSingleCartongFromHierarchy(const TapeView& tape, const TapeLayerManager& layerManager) {
    const engine::Node* node = &tape.GetNode();
    // Climbs from the tape until the parent is the layer manager's node. A tape outside that tree
    // runs out of parents and ends with null.
    while (node && node->Parent() != &layerManager.GetNode())
        node = node->Parent();
    return node && node->Name() != TapeLayerManager::GlobalRootName ? node : nullptr;
}

} // namespace

void TapeManager::RebuildFromLayerManager(const TapeLayerManager& layerManager, bool includeInactive) {
    _tapes.clear();
    for (TapeView* tape : layerManager.GetAllTapes()) {
        if (Counts(&tape->GetNode(), includeInactive))
            _tapes.emplace_back(tape);
    }
    RebuildObjectTapeData(layerManager, includeInactive);
}

void TapeManager::RebuildObjectTapeData(const TapeLayerManager& layerManager, bool includeInactive) {
    _objects.clear();
    for (const TapeLayerManager::LayerEntry& entry : layerManager.Layers()) {
        if (Counts(entry.layerTransform, includeInactive))
            _objects.push_back({.obj = entry.layerTransform, .layerEntryId = entry.id, .visible = entry.visible});
    }
    for (TapeView* tape : _tapes) {
        const auto isTouched = [&](const ObjectTapeData& record) { return tape->TouchesCartong(record.obj); };
        // The hierarchy is asked only when the tape touches none of the recorded objects.
        const engine::Node* inferred =
            std::ranges::any_of(_objects, isTouched) ? nullptr : InferSingleCartongFromHierarchy(*tape, layerManager);
        for (ObjectTapeData& record : _objects) {
            // A tape that touches two objects is entered under both. A null `inferred` matches
            // nothing, since `Counts` has kept null objects out of the records.
            if (isTouched(record) || record.obj == inferred)
                record.tapes.emplace_back(tape);
        }
    }
}

} // namespace peelbox

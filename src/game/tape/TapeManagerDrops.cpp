/*
 * Lets a carton part fall once no tape holds it and no standing part lies over it.
 * `RemoveTapeFromAllObjects` finds the parts that a tape leaves bare, and `OnObjectRemove` either
 * drops each or parks it in `_pendingDropObjects`. After a drop, `CascadePendingDrops` looks
 * through the parked parts again.
 */
#include "engine/core/Lists.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/level/GameManager.h"
#include "game/level/touch/ModelPartController.h"
#include "game/tape/TapeManager.h"
#include "game/tape/batch/CartonBatchRenderer.h"
#include "game/tape/roll/TapePeelRollAnimator.h"

#include <algorithm>

namespace peelbox {

void TapeManager::RemoveTapeFromAllObjects(const TapeView& tape) {
    PartList bare;
    for (ObjectTapeData& record : _objects) {
        std::erase_if(record.tapes, [&](const TapeView* holder) { return !holder || holder == &tape; });
        // Bare parts are only collected here, because `OnObjectRemove` erases from `_objects`,
        // which this loop is still walking.
        if (record.tapes.empty() && !engine::Contains(bare, record.obj.Get()))
            bare.push_back(record.obj);
    }
    // Later parts lie further out, and go first.
    std::ranges::reverse(bare);
    for (const engine::Handle<engine::Node>& part : bare)
        OnObjectRemove(*part);
}

void TapeManager::OnObjectRemove(engine::Node& part) {
    std::erase_if(_objects, [&](const ObjectTapeData& record) { return record.obj == &part; });
    for (TapeView* tape : _tapes)
        std::erase(tape->OverlappedBlockers(), &part);

    if (IsObjectStillOverlapped(part)) {
        _pendingDropObjects.emplace_back(&part);
    } else {
        DropObjectInternal(part);
        CascadePendingDrops();
    }
}

bool TapeManager::IsObjectStillOverlapped(const engine::Node& part) const {
    // A parked part still counts as standing, so it goes on holding down what is under it.
    const auto standsYet = [this](const engine::Node* upper) {
        return upper && upper->IsActiveInScene() && !engine::Contains(_droppedObjects, upper);
    };
    return std::ranges::any_of(_objectOverlapMap, [&](const PartOverlaps& entry) {
        return entry.part == &part && std::ranges::any_of(entry.partsOver, standsYet);
    });
}

void TapeManager::DropObjectInternal(engine::Node& part) {
    std::erase(_pendingDropObjects, &part);
    // This entry is what frees the parts below: from now on `IsObjectStillOverlapped` no longer
    // counts this one.
    _droppedObjects.emplace_back(&part);
    if (CartonBatchRenderer* batch = CartonBatch())
        batch->DetachPartPermanent(&part);
    // A pulse would set a scale that is meant for a place within the model.
    if (_peelAnimator)
        _peelAnimator->EndPulse(part);
    // A part without a mesh is still noted as dropped and frees others, but nothing moves.
    if (!part.Get<engine::MeshRenderer>())
        return;
    auto& fall = part.GetOrAdd<ModelPartController>();
    fall.SetDrop(true);
    fall.Drop();
    if (GameManager* game = GameManager::TryGetInstance())
        game->RecenterModel(part.Name());
}

void TapeManager::CascadePendingDrops() {
    // A copy, since `DropObjectInternal` erases from the pending list.
    PartList ready = _pendingDropObjects;
    std::erase_if(ready, [this](const engine::Node* part) { return !part || IsObjectStillOverlapped(*part); });
    if (ready.empty())
        return;
    std::ranges::reverse(ready);
    for (const engine::Handle<engine::Node>& part : ready)
        DropObjectInternal(*part);
    // Each round may free more. With A over B over C, dropping A frees B in the first round and C
    // in the second. It ends because every round takes at least one part off the pending list.
    CascadePendingDrops();
}

} // namespace peelbox

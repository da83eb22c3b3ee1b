/*
 * Turns the model into a graph of plain indices, gets the colours' costs from it and keeps the
 * links between tapes up to date. `BuildGraph` prunes and numbers everything, `RefreshAllSP`
 * passes the graph to `ComputeCosts` and turns the resulting indices back into tapes, and
 * `RefreshBlockedStates` then marks each tape. `RemoveTapeDataOnly` unlinks a tape and lets bare
 * parts fall, but leaves the stored costs as they were until the next `RefreshAllSP`.
 */
#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "game/tape/TapeManager.h"
#include "game/tape/model/ObjectCartonView.h"

#include <algorithm>
#include <unordered_map>

namespace peelbox {
namespace {

using engine::Count;

bool IsInPlay(const engine::Node* node) {
    return node && node->IsActiveInScene();
}

/// Numbers a model's tapes and parts, and copies what they say of one another.
class GraphBuilder {
public:
    // The order counts. Listed tapes are numbered first, so that their indices match `tapes`,
    // which must hold no null and no duplicate. Descriptions come last, because they look up parts
    // by number and so need all the records numbered.
    GraphBuilder(const TapeList& tapes, const std::vector<TapeManager::ObjectTapeData>& records) {
        _tapeIndex.reserve(tapes.size());
        for (TapeView* tape : tapes)
            Number(*tape);
        for (const TapeManager::ObjectTapeData& record : records) {
            // The count before the push is the index that the part is about to get. Should a part
            // have two records, lookups find the first.
            _partIndex.emplace(record.obj, Count(_graph.parts));
            _graph.parts.push_back({.tapes = TapeIndices(record.tapes)});
        }
        // A blocker that is not among `tapes` is numbered when it is met, so the list may grow on the way.
        for (std::size_t i = 0; i < _views.size(); ++i)
            _graph.tapes.push_back(Describe(*_views[i], i < tapes.size()));
    }

    void AddOverlaps(const engine::Node* part, const PartList& partsOver) {
        // This replaces the list and does not add to it, so a part's overlaps have to come in one
        // call. `RegisterObjectOverlaps` sees to that by keeping one entry per part.
        if (const auto found = _partIndex.find(part); found != _partIndex.end())
            _graph.parts[found->second].partsOver = PartIndices(partsOver);
    }

    // Moves the contents out, so the builder is spent afterwards.
    TapeManager::NumberedGraph Finish() { return {std::move(_graph), std::move(_views)}; }

private:
    int Number(TapeView& tape) {
        // The number of views is the next free index. For a known tape `emplace` ignores it and
        // hands back the old entry, which keeps the map and `_views` in step.
        const auto [entry, isNew] = _tapeIndex.emplace(&tape, Count(_views));
        if (isNew)
            _views.push_back(&tape);
        return entry->second;
    }

    std::vector<int> TapeIndices(const TapeList& tapes) {
        std::vector<int> indices;
        for (TapeView* tape : tapes) {
            if (tape)
                indices.push_back(Number(*tape));
        }
        return indices;
    }

    /// A part without a record has no tapes left, and is left out.
    std::vector<int> PartIndices(const PartList& parts) const {
        std::vector<int> indices;
        for (const engine::Node* part : parts) {
            // An inactive part is left out as well, even with a record.
            if (const auto found = _partIndex.find(part); found != _partIndex.end() && IsInPlay(part))
                indices.push_back(found->second);
        }
        return indices;
    }

    // May add to `_views` while it runs: with two listed tapes, a blocker first met here becomes
    // index 2, is described in a later turn and is not rated.
    BlockingGraph::Tape Describe(const TapeView& tape, bool isListed) {
        return {.name = tape.Name(),
                .color = tape.ColorId(),
                .active = IsInPlay(&tape.GetNode()),
                .rated = isListed,
                .higherTapes = TapeIndices(tape.HigherOverlappingTapes()),
                .coveringParts = PartIndices(tape.OverlappedBlockers()),
                .occluders = PartIndices(tape.VisibilityOccluders())};
    }

    BlockingGraph _graph;
    std::vector<TapeView*> _views;
    std::unordered_map<const TapeView*, int> _tapeIndex;
    std::unordered_map<const engine::Node*, int> _partIndex;
};

/// Forgets the blockers that have vanished or are switched off, and tells whether one is left.
bool IsTapeBlocked(TapeView& tape) {
    // These are the tape's own lists, so what is erased here stays erased after the call.
    std::erase_if(tape.HigherOverlappingTapes(),
                  [](TapeView* other) { return !other || !IsInPlay(&other->GetNode()); });
    std::erase_if(tape.OverlappedBlockers(), [](engine::Node* part) { return !IsInPlay(part); });
    return !tape.HigherOverlappingTapes().empty() || tape.IsBlockedByObjects();
}

} // namespace

// The indices must come from this same graph, as another build may number the tapes differently.
TapeList TapeManager::NumberedGraph::Views(std::span<const int> indices) const {
    TapeList list;
    for (const int index : indices)
        list.emplace_back(views[index]);
    return list;
}

void TapeManager::PruneVanished() {
    std::erase(_tapes, nullptr);
    std::erase_if(_objects, [](const ObjectTapeData& record) { return !record.obj; });
}

TapeManager::NumberedGraph TapeManager::BuildGraph() {
    // Has to come first, since the builder dereferences every listed tape.
    PruneVanished();
    GraphBuilder builder(_tapes, _objects);
    for (const auto& [part, partsOver] : _objectOverlapMap)
        builder.AddOverlaps(part, partsOver);
    return builder.Finish();
}

void TapeManager::RefreshAllSP() {
    // At least one sample is needed for a cost to mean anything, whatever number was loaded.
    _spSampleCountPerColor = std::max(_spSampleCountPerColor, 1);
    const NumberedGraph model = BuildGraph();
    const GraphCosts costs = ComputeCosts(model.graph, _spSampleCountPerColor, _listColorQueue);
    _colorSP.clear();
    _tapeSpByColor.clear();
    for (const ColorCost& cost : costs.colors) {
        // A colour may have fewer tapes than the sample count: with a count of 3 and two tapes,
        // both are taken. Asking `first` for more than there are would be undefined.
        const auto samples = std::span(cost.tapes).first(std::min(_spSampleCountPerColor, Count(cost.tapes)));
        _colorSP.push_back({cost.color, cost.sp, model.Views(samples), model.Views(cost.blockers)});
        // Keeps all the rated tapes of the colour, where `_colorSP` has only the samples.
        _tapeSpByColor[cost.color] = model.Views(cost.tapes);
    }
    RefreshBlockedStates();
}

void TapeManager::RefreshBlockedStates() {
    for (TapeView* tape : _tapes) {
        // This can be called without a `BuildGraph` before it, so vanished tapes may still be
        // listed.
        if (!tape)
            continue;
        tape->SetBlocked(IsTapeBlocked(*tape));
        tape->ApplyMaterialPropertiesToRenderer();
    }
}

void TapeManager::UpdateColorQueue(std::vector<TapeColorName> colors) {
    SetColorQueue(std::move(colors));
    RefreshAllSP();
}

void TapeManager::RemoveTapeDataOnly(TapeView& tape) {
    // Goes by the tape's own links, and so also reaches lower tapes that are not in `_tapes`. The
    // loop further down clears what listed tapes still say of it.
    for (TapeView* lower : tape.LowerOverlappedTapes()) {
        if (lower) {
            lower->RemoveObstacle(&tape);
            std::erase(lower->HigherOverlappingTapes(), &tape);
        }
    }
    std::erase(_tapes, &tape);
    // Both the loop below and `OnObjectRemove`, reached from the last call, use the listed tapes
    // without a null check.
    PruneVanished();
    for (TapeView* other : _tapes) {
        std::erase(other->HigherOverlappingTapes(), &tape);
        std::erase(other->LowerOverlappedTapes(), &tape);
    }
    RemoveTapeFromAllObjects(tape);
}

void TapeManager::RegisterObjectOverlaps(const ObjectCartonView& view) {
    if (view.OverlappingObjects().empty())
        return;
    engine::Node* part = &view.GetNode();
    auto entry = std::ranges::find_if(_objectOverlapMap, [&](const PartOverlaps& other) { return other.part == part; });
    // Registering a part again adds to its entry: first {A, B} and then {B, C} gives A, B, C. The
    // reference stays valid because the loop below adds nothing to `_objectOverlapMap` itself.
    PartList& partsOver =
        (entry != _objectOverlapMap.end() ? *entry : _objectOverlapMap.emplace_back(PartOverlaps{part})).partsOver;
    for (engine::Node* upper : view.OverlappingObjects()) {
        if (upper && !engine::Contains(partsOver, upper))
            partsOver.emplace_back(upper);
    }
}

} // namespace peelbox

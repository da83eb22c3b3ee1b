#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "game/tape/TapeManager.h"
#include "game/tape/model/ObjectCartonView.h"
#include "game/tape/model/TapeLayerManager.h"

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
    GraphBuilder(const TapeList& tapes, const std::vector<TapeManager::ObjectTapeData>& records) {
        _tapeIndex.reserve(tapes.size());
        for (TapeView* tape : tapes)
            Number(*tape);
        for (const TapeManager::ObjectTapeData& record : records) {
            _partIndex.emplace(record.obj, Count(_graph.parts));
            _graph.parts.push_back({.tapes = TapeIndices(record.tapes)});
        }
        // A blocker that is not among `tapes` is numbered when it is met, so the list may grow on the way.
        for (std::size_t i = 0; i < _views.size(); ++i)
            _graph.tapes.push_back(Describe(*_views[i], i < tapes.size()));
    }

    void AddOverlaps(const engine::Node* part, const PartList& partsOver) {
        if (const auto found = _partIndex.find(part); found != _partIndex.end())
            _graph.parts[found->second].partsOver = PartIndices(partsOver);
    }

    TapeManager::NumberedGraph Finish() { return {std::move(_graph), std::move(_views)}; }

private:
    int Number(TapeView& tape) {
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
            if (const auto found = _partIndex.find(part); found != _partIndex.end() && IsInPlay(part))
                indices.push_back(found->second);
        }
        return indices;
    }

    BlockingGraph::Tape Describe(const TapeView& tape, bool isListed) {
        return {.name = tape.Name(),
                .color = tape.ColorId(),
                .active = isListed && IsInPlay(&tape.GetNode()),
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
    std::erase_if(tape.HigherOverlappingTapes(),
                  [](TapeView* other) { return !other || !IsInPlay(&other->GetNode()); });
    std::erase_if(tape.OverlappedBlockers(), [](engine::Node* part) { return !IsInPlay(part); });
    return !tape.HigherOverlappingTapes().empty() || tape.IsBlockedByObjects();
}

/// The registry's direct child that a tape lies in.
const engine::Node* InferSingleCartongFromHierarchy(const TapeView& tape, const TapeLayerManager& layerManager) {
    const engine::Node* node = &tape.GetNode();
    while (node && node->Parent() != &layerManager.GetNode())
        node = node->Parent();
    return node && node->Name() != TapeLayerManager::GlobalRootName ? node : nullptr;
}

std::string Names(const TapeList& tapes) {
    std::string names;
    for (const TapeView* tape : tapes)
        names += (names.empty() ? "" : ", ") + (tape ? tape->Name() : "<null>");
    return names.empty() ? "<none>" : names;
}

} // namespace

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
    PruneVanished();
    GraphBuilder builder(_tapes, _objects);
    for (const auto& [part, partsOver] : _objectOverlapMap)
        builder.AddOverlaps(part, partsOver);
    return builder.Finish();
}

void TapeManager::RefreshAllSP() {
    _spSampleCountPerColor = std::max(_spSampleCountPerColor, 1);
    const NumberedGraph model = BuildGraph();
    const GraphCosts costs = ComputeCosts(model.graph, _spSampleCountPerColor, _listColorQueue);
    _colorSP.clear();
    for (const ColorCost& cost : costs.colors) {
        const auto samples = std::span(cost.tapes).first(std::min(_spSampleCountPerColor, Count(cost.tapes)));
        _colorSP.push_back({cost.color, cost.sp, model.Views(samples), model.Views(cost.blockers)});
    }
    RefreshBlockedStates();
}

void TapeManager::RefreshBlockedStates() {
    for (TapeView* tape : _tapes) {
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

TapeList TapeManager::IdleTapesByCost(TapeColorName color) {
    const NumberedGraph model = BuildGraph();
    const GraphCosts costs = ComputeCosts(model.graph, _spSampleCountPerColor, _listColorQueue);
    const auto cost = std::ranges::find(costs.colors, color, &ColorCost::color);
    TapeList tapes = cost == costs.colors.end() ? TapeList() : model.Views(cost->tapes);
    std::erase_if(tapes, [this](const TapeView* tape) { return IsTapeAnimating(tape); });
    return tapes;
}

int TapeManager::CountIdleTapes(TapeColorName color) const {
    return static_cast<int>(std::ranges::count_if(_tapes, [&](const TapeView* tape) {
        return tape && tape->ColorId() == color && IsInPlay(&tape->GetNode()) && !IsTapeAnimating(tape);
    }));
}

void TapeManager::RemoveTapeDataOnly(TapeView& tape) {
    for (TapeView* lower : tape.LowerOverlappedTapes()) {
        if (lower) {
            lower->RemoveObstacle(&tape);
            std::erase(lower->HigherOverlappingTapes(), &tape);
        }
    }
    std::erase(_tapes, &tape);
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
    PartList& partsOver =
        (entry != _objectOverlapMap.end() ? *entry : _objectOverlapMap.emplace_back(PartOverlaps{part})).partsOver;
    for (engine::Node* upper : view.OverlappingObjects()) {
        if (upper && !engine::Contains(partsOver, upper))
            partsOver.emplace_back(upper);
    }
}

void TapeManager::RebuildFromLayerManager(const TapeLayerManager& layerManager, bool includeInactive) {
    const auto counts = [&](const engine::Node* node) { return node && (includeInactive || node->IsActiveInScene()); };
    _objects.clear();
    for (const TapeLayerManager::LayerEntry& entry : layerManager.Layers()) {
        if (counts(entry.layerTransform))
            _objects.push_back({.obj = entry.layerTransform, .layerEntryId = entry.id, .visible = entry.visible});
    }

    _tapes.clear();
    for (TapeView* tape : layerManager.GetAllTapes()) {
        if (!counts(&tape->GetNode()))
            continue;
        _tapes.emplace_back(tape);
        const auto isTouched = [&](const ObjectTapeData& record) { return tape->TouchesCartong(record.obj); };
        const engine::Node* inferred =
            std::ranges::any_of(_objects, isTouched) ? nullptr : InferSingleCartongFromHierarchy(*tape, layerManager);
        for (ObjectTapeData& record : _objects) {
            if (isTouched(record) || record.obj == inferred)
                record.tapes.emplace_back(tape);
        }
    }
}

void TapeManager::DebugLogSelectedTapeSP() const {
    std::string text = _colorSP.empty() ? "[TapeManager] No color SP data." : "[TapeManager] Color SP";
    for (const auto& [color, sp, samples, blockers] : _colorSP) {
        text += fmt::format("\n- {}: sp={}, samples=[{}], blockers=[{}]", engine::EnumName(color), sp, Names(samples),
                            Names(blockers));
    }
    engine::LogInfo("{}", text);
}

void TapeManager::DebugLogBlockedStates() {
    const NumberedGraph model = BuildGraph();
    const BlockingGraph& graph = model.graph;
    const GraphCosts costs = ComputeCosts(graph, _spSampleCountPerColor, _listColorQueue);
    std::string text = "[TapeManager] Blocked states";
    for (int index = 0; index < Count(_tapes); ++index) {
        const BlockingGraph::Tape& tape = graph.tapes[index];
        text += fmt::format("\n[{}] {} color={} blocked={} sp={}", index, tape.name, engine::EnumName(tape.color),
                            engine::BoolText(_tapes[index]->IsBlocked()), std::max(costs.tapeSp[index], 0));
        for (const int part : tape.coveringParts) {
            const std::vector<int>& holders = graph.parts[part].tapes;
            const auto foreign =
                std::ranges::count_if(holders, [&](int other) { return graph.tapes[other].color != tape.color; });
            text += fmt::format("\n  object{} => blockers={}, foreignSp={}", _objects[part].obj->Name(), holders.size(),
                                foreign);
        }
        if (tape.coveringParts.empty())
            text += "\n  object<none>";
    }
    engine::LogInfo("{}", text);
}

} // namespace peelbox

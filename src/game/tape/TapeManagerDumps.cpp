/*
 * Writes costs and blocking to the log, gathering each report into one message.
 * `DebugLogSelectedTapeSP` prints what the last `RefreshAllSP` stored, while
 * `DebugLogBlockedStates` builds a new graph and works out a cost for each single tape. Lists of
 * parts go through `AppendObjectListWithSP`, which takes the holding tapes from the records.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "game/tape/TapeManager.h"

#include <algorithm>

namespace peelbox {
namespace {

using Records = std::vector<TapeManager::ObjectTapeData>;

template <class Named>
std::string NameOf(const Named* named) {
    return named ? named->Name() : "<null>";
}

std::string Names(const TapeList& tapes) {
    std::string names;
    for (const TapeView* tape : tapes)
        names += (names.empty() ? "" : ", ") + NameOf(tape);
    return names.empty() ? "<none>" : names;
}

/// Counts only what is in the tape's own way, and not what holds down the parts that it is on.
int CalculateTapeSP(BlockingGraph graph, int tape) {
    // The graph came by value, so the caller's keeps its overlaps for the next tape.
    for (BlockingGraph::Part& part : graph.parts)
        part.partsOver.clear();
    // Blockers of the tape's own colour are free: a red tape under two active blue ones and a red
    // one costs 2.
    return static_cast<int>(std::ranges::count_if(CalculateTapeBlockers(graph, tape), [&](int blocker) {
        return graph.tapes[blocker].active && graph.tapes[blocker].color != graph.tapes[tape].color;
    }));
}

void AppendObjectListWithSP(std::string& text, const PartList& parts, TapeColorName checkColor, const Records& records,
                            std::string_view indent) {
    if (parts.empty())
        text += fmt::format("\n{}<none>", indent);
    for (const engine::Node* part : parts) {
        // A null part matches no record. Like a part whose record is gone, it is printed with zero
        // blockers.
        const auto record = std::ranges::find_if(records, [&](const auto& other) { return part && other.obj == part; });
        TapeList holders = record == records.end() ? TapeList() : record->tapes;
        // Vanished tapes must go before the count below asks each holder for its colour.
        std::erase(holders, nullptr);
        const auto foreign =
            std::ranges::count_if(holders, [&](const TapeView* holder) { return holder->ColorId() != checkColor; });
        // Held by one red and two blue tapes and checked against red, a part shows blockers=3 and
        // foreignSp=2.
        text += fmt::format("\n{}{} => blockers={}, foreignSp={}", indent, NameOf(part), holders.size(), foreign);
    }
}

} // namespace

void TapeManager::DebugLogSelectedTapeSP() const {
    std::string text = _colorSP.empty() ? "[TapeManager] No color SP data." : "[TapeManager] Color SP";
    // The names bind by position, so they must follow the order of the fields in `ColorSPData`.
    for (const auto& [color, sp, samples, blockers] : _colorSP) {
        text += fmt::format("\n- {}: sp={}, samples=[{}], blockers=[{}]", engine::EnumName(color), sp, Names(samples),
                            Names(blockers));
    }
    engine::LogInfo("{}", text);
}

void TapeManager::DebugLogBlockedStates() {
    // Building the graph also prunes `_tapes`, so the loop meets no null entry. As long as no tape
    // is listed twice, an index means the same tape in the list and in the graph.
    const BlockingGraph graph = BuildGraph().graph;
    std::string text = "[TapeManager] Blocked states";
    for (int index = 0; index < engine::Count(_tapes); ++index) {
        const TapeView& tape = *_tapes[index];
        text += fmt::format("\n[{}] {} color={} blocked={} sp={}", index, tape.Name(), engine::EnumName(tape.ColorId()),
                            engine::BoolText(tape.IsBlocked()), CalculateTapeSP(graph, index));
        AppendObjectListWithSP(text, tape.OverlappedBlockers(), tape.ColorId(), _objects, "  object");
    }
    // Passed as an argument and not as the format, so braces in a name do no harm.
    engine::LogInfo("{}", text);
}

void TapeManager::DebugLogObjectList(const TapeView* tape, const PartList& parts, std::string_view label,
                                     TapeColorName checkColor) const {
    std::string text = fmt::format("[TapeManager] {} for {}", label, NameOf(tape));
    AppendObjectListWithSP(text, parts, checkColor, _objects, "  ");
    engine::LogInfo("{}", text);
}

void TapeManager::OnTapeAnimEnd(const engine::Vec3& point) {
    engine::LogInfo("[TapeManager] OnTapeAnimEnd point=({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

} // namespace peelbox

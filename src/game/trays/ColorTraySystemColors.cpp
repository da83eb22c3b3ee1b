/*
 * Gathers what the colour rules need and asks them which colour a tray should get: a new tray in
 * the row, a waiting temporary tray, or a place being unlocked. The inputs are the tape manager's
 * cost table, the colours in the queue, the trays still to come and the player's progress through
 * the level. `GetListTrayMoreThan0` refreshes that table and `GetColorSPDataList` only reads it,
 * so a choice that needs current costs calls them in that order. Without a tape manager, the list
 * of unrouted tapes stands in for the table.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/level/GameManager.h"
#include "game/tape/TapeManager.h"
#include "game/tape/model/TapeView.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"
#include "game/trays/TrayLog.h"

namespace peelbox {

using engine::LogInfo;

std::vector<TrayColorCost> ColorTraySystem::GetColorSPDataList() const {
    const TapeManager* tapeManager = ResolveTapeManager();
    // An empty table is treated like a missing manager: costs then come from the tapes not yet
    // routed.
    if (!tapeManager || tapeManager->ColorSP().empty())
        return CostsByTapeCount(_colorSP);

    std::vector<TrayColorCost> costs;
    for (const TapeManager::ColorSPData& record : tapeManager->ColorSP())
        costs.push_back({record.color, record.sp});
    return costs;
}

std::vector<TapeColorName> ColorTraySystem::GetQueuedTapeColors() const {
    std::vector<TapeColorName> colors;
    for (const TapeColorName color : GetColorInQueue()) {
        if (!engine::Contains(colors, color))
            colors.push_back(color);
    }
    return colors;
}

void ColorTraySystem::RemoveColorsFromColorSP(TapeColorName color, int count) {
    // Takes out one entry per tape, so other tapes of the colour stay counted. A count of zero
    // changes nothing.
    for (int i = 0; i < count; ++i)
        engine::RemoveFirst(_colorSP, color);
}

std::vector<TapeColorName> ColorTraySystem::GetListTrayMoreThan0() {
    const std::vector<TapeColorName> queued = GetQueuedTapeColors();
    std::vector<TapeColorName> colors;
    if (TapeManager* tapeManager = ResolveTapeManager()) {
        tapeManager->RefreshAllSP();
        for (const TapeManager::ColorSPData& record : tapeManager->ColorSP())
            colors.push_back(record.color);
        // A queued tape has left the model but still needs a tray, so its colour counts even when
        // the table no longer lists it.
        colors.insert(colors.end(), queued.begin(), queued.end());
    } else {
        colors = queued;
        colors.insert(colors.end(), _colorSP.begin(), _colorSP.end());
    }
    // A colour may be in the list twice by now, from the table and from the queue.
    return ColorsWithTraysLeft(colors, _colorCounts);
}

std::optional<LevelProgress> ColorTraySystem::GetTargetLevelProgress() {
    const DataManager* data = DataManager::TryGetInstance();
    if (!data)
        return std::nullopt;

    const GameManager* game = ResolveGameManager();
    const LevelState* state = game ? game->GetLevelState() : nullptr;
    // Multiplying first keeps the integer division useful: 17 of 40 tapes gives 1700 / 40 = 42,
    // where 17 / 40 would give 0. Without a state, or with a total of zero, the stored progress is
    // used, which also avoids dividing by zero.
    const int percent = state && state->TotalTapes() > 0 ? state->CompletedTapes() * 100 / state->TotalTapes()
                                                         : data->CurLevelProgress();
    return StuckPointAt(data->GetLevelProgressByLevel(UserLevelInfo::Instance().Level()), percent);
}

std::optional<TapeColorName>
ColorTraySystem::GetColorForNewTrayExcluding(std::span<const TapeColorName> excludeColors) {
    // This rebuilds the cost table, so it has to come first.
    const auto inPlay = GetListTrayMoreThan0();
    const auto choice =
        ChooseTrayColor(GetColorSPDataList(), _colorCounts, GetTargetLevelProgress(), excludeColors, inPlay);
    // Having no colour is a normal result; `InitializeActiveTrays` then leaves the position
    // without a tray.
    if (!choice) {
        LogInfo("[ColorTraySystem.GetColorForNewTrayExcluding] return null");
        return std::nullopt;
    }

    using enum TrayColorChoice::Reason;
    if (choice->reason != InBand) {
        LogInfo("[ColorTraySystem.GetColorForNewTrayExcluding] return {}[0]={}",
                choice->reason == Cheapest ? "validColorData" : "availableColorData", DescribeColor(choice->color));
    }
    return choice->color;
}

std::vector<TapeColorName> ColorTraySystem::TemporaryTrayColors() const {
    std::vector<TapeColorName> colors;
    // Two trays of one colour give it twice.
    for (const Tray& tray : _temporaryTrays) {
        if (const auto color = tray->Color())
            colors.push_back(*color);
    }
    return colors;
}

std::optional<TapeColorName> ColorTraySystem::GetColorFromTempTray() const {
    if (!HasTemporaryTrays())
        return std::nullopt;

    const auto colors = TemporaryTrayColors();
    const auto costs = GetColorSPDataList();
    const auto stuckPoint = GetTargetLevelProgress();
    // The first pass takes the stuck point into account and is skipped when there is none. The log
    // below shows this pass alone, so it can say `<null>` although the second pass then finds a
    // colour.
    auto color = stuckPoint ? CheapestAmong(costs, colors, stuckPoint) : std::nullopt;
    LogInfo("[ColorTraySystem.GetColorFromTempTray] temporaryColors={} targetProgress={} colorSP={} selectedData={}",
            DescribeColors(colors), DescribeStuckPoint(stuckPoint), DescribeCosts(), DescribeColor(color, "<null>"));

    if (!color)
        color = CheapestAmong(costs, colors);
    if (color)
        LogInfo("[ColorTraySystem.GetColorFromTempTray] return matched temporary tray color={}", DescribeColor(color));
    else
        LogInfo("[ColorTraySystem.GetColorFromTempTray] return null");
    return color;
}

std::optional<TapeColorName> ColorTraySystem::FindColorWithMinSP() {
    std::vector<TapeColorName> eligible = GetListTrayMoreThan0();
    const auto temporary = TemporaryTrayColors();
    // Added after the filter on trays left, because a temporary tray used up its count when its
    // view was spawned. If it was the last of its colour, the count is 0, yet the tray can still
    // take the unlocked place.
    eligible.insert(eligible.end(), temporary.begin(), temporary.end());
    return ChooseUnlockedTrayColor(GetColorSPDataList(), eligible, _minSPToUnlockTray);
}

std::vector<TapeColorName> ColorTraySystem::GetFallbackTrayColors() const {
    // Starts from the unrouted tapes and adds those on the model. Duplicates do no harm, as the
    // list only serves to test whether a colour is present.
    std::vector<TapeColorName> present = _colorSP;
    if (const TapeManager* tapeManager = ResolveTapeManager()) {
        for (const TapeView* tape : tapeManager->Tapes()) {
            if (tape)
                present.push_back(tape->ColorId());
        }
    }
    std::vector<TapeColorName> colors(EveryTapeColor.begin(), EveryTapeColor.end());
    // Filtering the full list of colours, instead of returning `present`, gives each colour once
    // and in a fixed order.
    std::erase_if(colors, [&](TapeColorName color) { return !engine::Contains(present, color); });
    LogInfo("[ColorTraySystem.GetFallbackTrayColors] colors={}", JoinColors(colors));
    return colors;
}

std::string ColorTraySystem::DescribeCosts() {
    std::string text;
    if (const TapeManager* tapeManager = ResolveTapeManager()) {
        for (const TapeManager::ColorSPData& record : tapeManager->ColorSP()) {
            AppendItem(text, " | ",
                       fmt::format("{}:sp={},sample={},blocker={}", DescribeColor(record.color), record.sp,
                                   record.sampleTapes.size(), record.mergedBlockerTapes.size()));
        }
    }
    // A missing manager and an empty table read the same in the log.
    return text.empty() ? "<empty>" : text;
}

} // namespace peelbox

/*
 * Keeps the row of active trays going as trays fill up. OnTrayFull counts the tray and plays it
 * out, RemoveCompletedTray then decides whether its place is refilled, and AddNextTray finds the
 * replacement. Trays are handled by index, because a replacement takes over the same entry of
 * _activeTrays. Replacements come from _temporaryTrays or are made new, and ProcessWaitingQueue
 * runs as they drop in so that queued tapes can use them.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/level/GameManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/TrayLog.h"
#include "game/trays/TrayVisual.h"
#include "game/trays/rules/Layout.h"

#include <algorithm>
#include <ranges>

namespace peelbox {

using engine::LogInfo;

void ColorTraySystem::CallGameManagerCompleteTray() {
    ++_completedTrayCount;
    if (GameManager* game = ResolveGameManager())
        game->CompleteTray();
}

// The flag goes up before the call, so a second call does nothing, even one made from inside the
// first.
void ColorTraySystem::WinImmediately() {
    if (_isCalledWinComplete || _isShowedAnimGift)
        return;
    _isCalledWinComplete = true;
    CallGameManagerCompleteTray();
}

void ColorTraySystem::OnTrayFull(const Tray& completedTray) {
    // This may win the level, so look at the row only afterwards.
    CallGameManagerCompleteTray();
    const int index = engine::IndexOf(_activeTrays, completedTray);
    // The removal hangs on the end of the animation, so a tray without a visual is counted but
    // keeps its place in the row.
    TrayVisual* visual = completedTray->Visual();
    if (!visual)
        return;

    LogInfo("[ColorTraySystem.OnTrayFull] completedColor={} index={} completedCount={} colorCounts={} {}",
            DescribeColor(completedTray->Color(), "None"), index, completedTray->CurrentTapeCount(),
            DescribeCounts(_colorCounts), DescribeTrayLists());
    // The row may change while the animation plays, so the index is tested again at its end; one
    // that no longer fits removes nothing.
    visual->PlayDisappearAnimation(Guarded([this, visual, index] {
        visual->CleanTapeSlotTransforms();
        if (engine::IsValidIndex(_activeTrays, index))
            RemoveCompletedTray(index);
    }));
}

// Refilling stops only when the pool count is used up and CanUnlockNewTray fails too. With a count
// of 0 and one temporary tray left, the place is still refilled; with neither, the tray goes back
// to the pool and the open trays are given new positions.
void ColorTraySystem::RemoveCompletedTray(int index) {
    LogInfo("[ColorTraySystem.RemoveCompletedTray] index={} pool={} temporaryCount={} {}", index, _amountTrayInPool,
            TemporaryTrayCount(), DescribeTrayLists());
    // The broom can drain the pool's count long before the last tray, so that alone must not end the refill.
    if (_amountTrayInPool <= 0 && !CanUnlockNewTray()) {
        BackToTrayPool(*_activeTrays[index]);
        LogInfo("[ColorTraySystem.RemoveCompletedTray] action=SetNewPosXForTrays");
        SetNewPosXForTrays();
    } else {
        LogInfo("[ColorTraySystem.RemoveCompletedTray] action=AddNextTray");
        AddNextTray(index);
    }
}

// Asks first for a regular next color with nothing excluded, then for the color of a temporary
// tray. If neither yields a tray, the row stays as it is.
void ColorTraySystem::AddNextTray(int index) {
    const auto color = GetColorForNewTrayExcluding({});
    LogInfo("[ColorTraySystem.AddNextTray] index={} nextColor={} excludeColors=<empty> {}", index, DescribeColor(color),
            DescribeTrayLists());
    if (color) {
        AddTrayOfColor(*color, index);
        return;
    }

    const auto tempColor = GetColorFromTempTray();
    LogInfo("[ColorTraySystem.AddNextTray] nextColor=null tempColor={}", DescribeColor(tempColor));
    if (const Tray tempTray = tempColor ? FindBestTemporaryTrayByColor(*tempColor) : nullptr) {
        LogInfo("[ColorTraySystem.AddNextTray] use tempColor temporary tray={}", DescribeColor(tempColor));
        AddTemporaryTrayToActive(tempTray, index);
    }
}

// Tries three sources in turn: a temporary tray of this color, a new tray in a color still in
// play, and last the fullest temporary tray of whatever color.
void ColorTraySystem::AddTrayOfColor(TapeColorName color, int index) {
    if (const Tray tempTray = FindBestTemporaryTrayByColor(color)) {
        LogInfo("[ColorTraySystem.AddNextTray] use temporary tray color={}", DescribeColor(color));
        AddTemporaryTrayToActive(tempTray, index);
        return;
    }

    if (const auto inPlay = GetListTrayMoreThan0(); !inPlay.empty()) {
        const bool isInPlay = engine::Contains(inPlay, color);
        // A color that is no longer in play is swapped for the first one that is: with red and
        // blue in play, a request for green spawns red.
        const TapeColorName spawned = isInPlay ? color : inPlay.front();
        LogInfo("[ColorTraySystem.AddNextTray] colorsWithProgress={} requestedColor={} finalSpawnColor={} "
                "fallbackToFirst={}",
                DescribeColors(inPlay), DescribeColor(color), DescribeColor(spawned), engine::BoolText(!isInPlay));
        SpawnNewTrayWithColor(spawned, index);
        return;
    }

    if (HasTemporaryTrays()) {
        // The maximum of an empty range is undefined, hence the check before it. std::ranges::max
        // keeps the first of equals, so going backwards makes the last tray in the list win a tie:
        // of counts 1, 2, 2 it takes the third.
        const Tray fullest = std::ranges::max(_temporaryTrays | std::views::reverse, {}, &ColorTray::CurrentTapeCount);
        LogInfo("[ColorTraySystem.AddNextTray] fallback lastMaxTemporaryTray color={} count={}",
                DescribeColor(fullest->Color()), fullest->CurrentTapeCount());
        AddTemporaryTrayToActive(fullest, index);
    }
    LogInfo("[ColorTraySystem.AddNextTray] nextColor branch finished without spawning active color");
}

void ColorTraySystem::AddTemporaryTrayToActive(const Tray& tempTray, int index) {
    // DropTrayIn reads the tray back from the row, so this entry must be set before it is called.
    _activeTrays[index] = tempTray;
    engine::RemoveFirst(_temporaryTrays, tempTray);
    DropTrayIn(index);
}

// The visual has to exist before DropTrayIn, which animates nothing without one. Queued tapes get
// a chance at once and another when the tray has finished appearing.
void ColorTraySystem::SpawnNewTrayWithColor(TapeColorName color, int index) {
    _activeTrays[index] = std::make_shared<ColorTray>(color);
    SpawnTrayVisual(_activeTrays[index], index, true);
    DropTrayIn(index);
    ProcessWaitingQueue();
}

void ColorTraySystem::DropTrayIn(int index) {
    ColorTray& tray = *_activeTrays[index];
    const engine::Vec3 position = TrayPosition(index);
    tray.SetPosX(position.x);
    if (TrayVisual* visual = tray.Visual())
        visual->PlayAppearAnimation(position, Guarded([this] { ProcessWaitingQueue(); }));
}

// Works on a copy of the row, so leaving out locked trays and those without a visual doesn't
// change _activeTrays. Positions go to the remaining trays in row order: if the second of three is
// locked, the first gets xs[0] and the third xs[1].
void ColorTraySystem::SetNewPosXForTrays() {
    std::vector<Tray> open = _activeTrays;
    std::erase_if(open, [](const Tray& tray) { return !tray->Visual() || tray->IsLocked(); });

    const auto xs = GetNewTrayTargetXs(engine::Count(open), UserLevelInfo::Instance().Level());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // The tray holds its new position at once, while the visual takes _moveAnimDuration to get
        // there.
        open[i]->SetPosX(xs[i]);
        open[i]->Visual()->MoveLocalX(xs[i], _moveAnimDuration);
    }
}

std::string ColorTraySystem::DescribeTrayLists() const {
    return fmt::format("activeTrays={} temporaryTrays={}", DescribeTrays(_activeTrays), DescribeTrays(_temporaryTrays));
}

} // namespace peelbox

/*
 * Opens locked trays and queue slots and picks the temporary trays that take over places in the
 * row. A touch or a revive goes through TryUnlockTrayByTouch, after a video if one is asked for,
 * to UnlockTray, which replaces the locked tray at its index. Temporary trays leave
 * _temporaryTrays when they are placed or completed. Each unlocking ends by processing the queue
 * or announcing its change, so that waiting tapes can use the new room.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/level/GameManager.h"
#include "game/screens/notices/SimpleNotify.h"
#include "game/services/Constant.h"
#include "game/services/analytics/DataBucket.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/QueueSlot.h"
#include "game/trays/TrayVisual.h"

#include <algorithm>

namespace peelbox {

bool ColorTraySystem::CanUnlockNewTray() {
    return HasTemporaryTrays() || CanAllocateNewTray();
}

TrayVisual* ColorTraySystem::GetFirstLockedTray() const {
    for (const Tray& tray : _activeTrays) {
        if (tray->IsLocked() && tray->Visual())
            return tray->Visual();
    }
    return nullptr;
}

// With ads, true means only that the video was requested; the tray opens in its callback. Without
// ads, true means that the tray has been replaced. Level 1, a visual outside the row and a tray
// that isn't locked all give false.
bool ColorTraySystem::TryUnlockTrayByTouch(TrayVisual* trayVisual, bool isUnlockByAds) {
    const auto target = std::ranges::find(_activeTrays, trayVisual, &ColorTray::Visual);
    if (UserLevelInfo::Instance().Level() <= 1 || target == _activeTrays.end() || !(*target)->IsLocked())
        return false;

    // Looked up before the video as well, so that none is shown when there is no color to give a
    // tray.
    const auto color = FindColorWithMinSP();
    if (!color) {
        // The first text says that the tray can't be unlocked for now, the second that a new tray
        // can't be bought for now. Without ads the refusal is silent.
        if (isUnlockByAds)
            ShowToast(CanUnlockNewTray() ? "暂时无法解锁托盘" : "暂时无法购买新托盘");
        return false;
    }

    if (isUnlockByAds) {
        // The level goes on during the video, so the choice is made anew afterwards.
        Constant::Instance().OpenVideo(Guarded([this, visual = engine::Handle(trayVisual)] {
            engine::LogInfo("[ColorTraySystem] rewarded callback success");
            TryUnlockTrayByTouch(visual);
        }));
    } else {
        UnlockTray(static_cast<int>(target - _activeTrays.begin()), *color);
    }
    return true;
}

// Without a locked tray to show for it, or a tray to put there, nothing is unlocked and no
// resource is recorded. Ads take precedence over a purchase as the reason, and Exchange stands
// when neither flag is set.
void ColorTraySystem::TryUnlockTrayOnRevive(bool isFromAds, bool isFromPurchase) {
    TrayVisual* locked = CanUnlockNewTray() ? GetFirstLockedTray() : nullptr;
    if (!locked)
        return;
    TryUnlockTrayByTouch(locked);

    auto reason = ResourceEarnReason::Exchange;
    if (isFromAds)
        reason = ResourceEarnReason::WatchAds;
    else if (isFromPurchase)
        reason = ResourceEarnReason::Purchase;
    for (const ID resource : {ID::UnlockTray, ID::Broom}) {
        DataBucket::Instance().ResourceEarn(resource, 1, ResourceEarnPlacement::ReviveLevel, reason,
                                            EResourceEarnPlacementDetail::IngameAddBooster);
    }
}

void ColorTraySystem::UnlockTray(int index, TapeColorName color) {
    // The locked tray goes back to the pool while the row still holds it; both branches below
    // overwrite this entry.
    BackToTrayPool(*_activeTrays[index]);
    if (const Tray tempTray = FindBestTemporaryTrayByColor(color))
        ReplaceLockedTrayWithTemporary(tempTray, index);
    else
        UnlockTrayNormal(index, color);

    // Fetched again from the row, so the effect plays on the replacement and not on the locked
    // tray.
    if (TrayVisual* visual = _activeTrays[index]->Visual())
        visual->PlayTrayVFX();
    ProcessWaitingQueue();
    if (GameManager* game = ResolveGameManager())
        game->OnOperateLevel();
}

void ColorTraySystem::ReplaceLockedTrayWithTemporary(const Tray& tempTray, int index) {
    // The position comes from the locked tray, so it must be copied before the next line replaces
    // that tray.
    tempTray->SetPosX(_activeTrays[index]->PosX());
    _activeTrays[index] = tempTray;
    engine::RemoveFirst(_temporaryTrays, tempTray);
    if (const TrayVisual* visual = tempTray->Visual())
        visual->GetNode().SetLocalPosition({tempTray->PosX(), 0, 0});
}

void ColorTraySystem::UnlockTrayNormal(int index, TapeColorName color) {
    _activeTrays[index] = std::make_shared<ColorTray>(color);
    SpawnTrayVisual(_activeTrays[index], index, false);
    _lastSpawnedTrayColor = color;
}

// Fullest trays come first, then color order; a tray with 1 empty slot goes before one with 2.
// Equal trays keep their order because the sort is stable.
void ColorTraySystem::SortTemporaryTrays() {
    std::ranges::stable_sort(_temporaryTrays, {},
                             [](const Tray& tray) { return std::pair(tray->EmptySlots(), tray->Color()); });
}

// Finds the trays of this color with the fewest empty slots in one pass. For 2, 1, 1 empty slots
// the first is kept, then dropped when the second beats it, and the third joins as a tie. No tray
// of the color gives an empty list.
std::vector<ColorTraySystem::Tray> ColorTraySystem::FullestTemporaryTrays(TapeColorName color) const {
    std::vector<Tray> fullest;
    for (const Tray& tray : _temporaryTrays) {
        if (tray->Color() != color)
            continue;
        if (!fullest.empty() && tray->EmptySlots() < fullest.front()->EmptySlots())
            fullest.clear();
        if (fullest.empty() || tray->EmptySlots() == fullest.front()->EmptySlots())
            fullest.push_back(tray);
    }
    return fullest;
}

// Ties are settled by the dice, whereas FindTemporaryTrayWithEmptySlots takes the first in list
// order and so gives the same tray for the same list.
ColorTraySystem::Tray ColorTraySystem::FindBestTemporaryTrayByColor(TapeColorName color) const {
    const auto fullest = FullestTemporaryTrays(color);
    if (fullest.empty())
        return nullptr;
    return fullest.size() == 1 ? fullest.front() : engine::Dice().Pick(fullest);
}

ColorTraySystem::Tray ColorTraySystem::FindTemporaryTrayWithEmptySlots(TapeColorName color) const {
    const auto fullest = FullestTemporaryTrays(color);
    return fullest.empty() ? nullptr : fullest.front();
}

// The tray leaves the list before the completion is counted, so whatever that sets off no longer
// finds it among the temporary trays.
void ColorTraySystem::CompleteTemporaryTrayFromBroom(const Tray& tempTray) {
    engine::RemoveFirst(_temporaryTrays, tempTray);
    CallGameManagerCompleteTray();
    // It was never on screen, so it goes without a lid.
    BackToTrayPool(*tempTray);
}

bool ColorTraySystem::UnlockQueueSlot(int index) {
    if (!engine::IsValidIndex(_queueSlots, index))
        return false;
    QueueSlot& slot = *_queueSlots[index];
    slot.GetNode().SetActive(true);
    slot.SetHidden(false);
    slot.Unlock();
    // Grows but never shrinks here: with 3 visible, unlocking index 4 makes it 5, and unlocking
    // index 1 leaves it at 3.
    _currentVisibleQueueCount = std::max(_currentVisibleQueueCount, index + 1);
    NotifyQueueChanged();
    return true;
}

// If all slots are usable, the search ends at the list's end; that index equals the size, so
// UnlockQueueSlot rejects it and returns false.
bool ColorTraySystem::UnlockFirstLockedQueueSlot() {
    const auto locked = std::ranges::find_if_not(_queueSlots, &QueueSlot::IsUsable);
    return UnlockQueueSlot(static_cast<int>(locked - _queueSlots.begin()));
}

} // namespace peelbox

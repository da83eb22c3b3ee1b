/*
 * Finds a place for each peeled tape, in an active tray if one can take it and otherwise in a
 * queue slot, and moves queued tapes on into trays later. A place is booked first and filled
 * later: TryReceiveTapeAndSetWaiting picks and books it, ReceiveTape starts the flight, and the
 * flight's callback settles the tape. Landings and the delayed queue report both run
 * ProcessWaitingQueue, so queued tapes leave as trays gain room. Changes to the queue restart one
 * delayed report, which gives the game the free and usable slot counts once things are quiet.
 */
#include "engine/core/Log.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/feedback/Feedback.h"
#include "game/level/GameManager.h"
#include "game/tape/TapeManager.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/QueueSlot.h"
#include "game/trays/TrayCamera.h"
#include "game/trays/TrayVisual.h"

#include <algorithm>

namespace peelbox {

namespace {

constexpr int QuietFramesBeforeReport = 5;

// The test goes through std::invoke, so a pointer to a QueueSlot member function can be applied
// straight to the handles.
template <class Test>
int CountSlots(const std::vector<engine::Handle<QueueSlot>>& slots, Test test) {
    return static_cast<int>(std::ranges::count_if(slots, test));
}

} // namespace

int ColorTraySystem::CurrentQueueCount() const {
    return CountSlots(_queueSlots, &QueueSlot::IsOccupied);
}

int ColorTraySystem::GetAvailableQueueSlotCount() const {
    return CountSlots(_queueSlots, &QueueSlot::CanAcceptTape);
}

int ColorTraySystem::GetUnlockedQueueSlotCount() const {
    return CountSlots(_queueSlots, &QueueSlot::IsUsable);
}

// The first free slot in list order wins, so the queue fills from the front; nullptr means that no
// slot accepts a tape.
QueueSlot* ColorTraySystem::FindAvailableQueueSlot() const {
    const auto slot = std::ranges::find_if(_queueSlots, &QueueSlot::CanAcceptTape);
    return slot != _queueSlots.end() ? slot->Get() : nullptr;
}

// Colors may repeat: two unfilled red trays give red twice. Trays that are full or have no color
// or visual are left out.
std::vector<TapeColorName> ColorTraySystem::GetColorsInTray() const {
    std::vector<TapeColorName> colors;
    for (const Tray& tray : _activeTrays) {
        if (const auto color = tray->Color(); color && tray->Visual() && !tray->IsFull())
            colors.push_back(*color);
    }
    return colors;
}

std::vector<TapeColorName> ColorTraySystem::GetColorInQueue() const {
    std::vector<TapeColorName> colors;
    for (const QueueSlot* slot : _queueSlots) {
        if (const TapeVisual* tape = slot->OccupyingTape())
            colors.push_back(tape->Color());
    }
    return colors;
}

// The states keep the order of _activeTrays, so an index worked out from them can be used on that
// list directly, as TryReceiveTapeAndSetWaiting and ProcessWaitingQueue do.
std::vector<TrayState> ColorTraySystem::TrayStates() const {
    std::vector<TrayState> states(_activeTrays.size());
    std::ranges::transform(_activeTrays, states.begin(), &ColorTray::State);
    return states;
}

bool ColorTraySystem::IsQueueWaitingTape() const {
    return std::ranges::any_of(_queueSlots, &QueueSlot::IsWaitingTape);
}

bool ColorTraySystem::IsTrayWaitingTape() const {
    return std::ranges::any_of(_activeTrays, &ColorTray::IsWaitingTape);
}

// A tray without a visual has nothing to animate, so it doesn't hold up IsBusy.
bool ColorTraySystem::IsTrayPlayingAnim() const {
    return std::ranges::any_of(_activeTrays, [](const Tray& tray) { return tray->Visual() && !tray->State().isReady; });
}

bool ColorTraySystem::IsBusy() const {
    return AmountPeelingTapeIntoTray() > 0 || AmountPeelingTapeIntoQueue() > 0 || IsQueueWaitingTape() ||
           IsTrayWaitingTape() || IsTrayPlayingAnim();
}

bool ColorTraySystem::CanUseUI() const {
    return _isInited && GetNode().IsActiveInScene() && FindAvailableQueueSlot();
}

// Reserved tapes and swept tapes are passed along as promised room, because the tray states and
// the free slot count don't show them yet. Before initialization there is no room at all.
std::optional<TapePlace> ColorTraySystem::FindRoom(TapeColorName color) const {
    if (!_isInited)
        return std::nullopt;
    const PromisedRoom promised{.tapes = _reservations->tapes, .slots = SweptTapeCount()};
    return FindRoomForTape(TrayStates(), GetAvailableQueueSlotCount(), promised, color);
}

bool ColorTraySystem::CanReceiveTape(TapeColorName color) const {
    return FindRoom(color).has_value();
}

// The reservation is handed the same _reservations whose tapes FindRoom counts as promised.
// Without room the caller gets a default-made reservation, not an error.
TapeReservation ColorTraySystem::ReserveRoomFor(TapeColorName color) {
    const auto place = FindRoom(color);
    return place ? TapeReservation(_reservations, color, *place) : TapeReservation();
}

// Trays come before the queue. Once a tray has been chosen its answer is final: if it refuses the
// tape, the result is nullptr and the queue isn't tried. The place is booked here, before any
// flight, so that a second tape can't pick it in the meantime.
TapeVisual* ColorTraySystem::TryReceiveTapeAndSetWaiting(engine::Node& roll, TapeColorName color) {
    if (const auto index = ChooseTrayForTape(TrayStates(), color))
        return TryPushTapeIntoTray(roll, color, _activeTrays[*index]);

    QueueSlot* slot = FindAvailableQueueSlot();
    if (!slot)
        return nullptr;
    TapeVisual& tape = SpawnTapeVisualIntoQueue(roll, color, *slot);
    slot->BookTape(tape);
    CountRoutedTape(color);
    NotifyQueueChanged();
    return &tape;
}

// Both checks come before the roll is touched, so a refused roll gets no tape component, no target
// and no count.
TapeVisual* ColorTraySystem::TryPushTapeIntoTray(engine::Node& roll, TapeColorName color, const Tray& targetTray) {
    if (!targetTray || !targetTray->CanAcceptTape(color))
        return nullptr;
    TapeVisual& tape = SpawnTapeVisualIntoTray(roll, color, targetTray);
    targetTray->BookTape(tape);
    CountRoutedTape(color);
    return &tape;
}

// GetOrAdd reuses a TapeVisual that the roll already has, so preparing a roll twice doesn't give
// it two. The tray camera is optional.
TapeVisual& ColorTraySystem::PrepareTape(engine::Node& roll, TapeColorName color) const {
    auto& tape = roll.GetOrAdd<TapeVisual>();
    tape.Setup(color);
    if (_trayCamera)
        _trayCamera->Adopt(roll);
    return tape;
}

TapeVisual& ColorTraySystem::SpawnTapeVisualIntoTray(engine::Node& roll, TapeColorName color, const Tray& tray) const {
    TapeVisual& tape = PrepareTape(roll, color);
    tape.SetTargetTray(tray);
    return tape;
}

TapeVisual& ColorTraySystem::SpawnTapeVisualIntoQueue(engine::Node& roll, TapeColorName color, QueueSlot& slot) const {
    TapeVisual& tape = PrepareTape(roll, color);
    tape.SetTargetQueueSlot(&slot);
    return tape;
}

// Runs when a tape is booked, not when it lands, so the game's tape count runs ahead of what has
// landed. A tape that later goes from the queue to a tray isn't counted again.
void ColorTraySystem::CountRoutedTape(TapeColorName color) {
    RemoveColorsFromColorSP(color, 1);
    if (GameManager* game = ResolveGameManager())
        game->AddCompletedTape();
}

// A tray target takes precedence over a slot target. The target has to be set beforehand, which
// the Spawn methods do.
void ColorTraySystem::ReceiveTape(TapeVisual& tape) {
    if (tape.TargetTray())
        AddTapeToTray(tape);
    else if (tape.TargetQueueSlot())
        AddTapeToQueue(tape);
    else
        engine::LogWarning("[ColorTraySystem.ReceiveTape] Tape has no target tray or queue slot.");
}

void ColorTraySystem::AddTapeToTray(TapeVisual& tape) {
    if (!tape.TargetTransform()) {
        engine::LogError("[ColorTraySystem.AddTapeToTray] Target transform is missing.");
        return;
    }
    ShareQueueColors();
    // The callback keeps its own shared pointer to the tray, so the tray outlives the flight even
    // if its place in the row is given to another one.
    tape.FlyToTray(tape.TargetTransform(), _tapeFlyDuration, {}, Guarded([this, &tape, tray = tape.TargetTray()] {
                       PlaySound("sfx_tape_placed");
                       ShareQueueColors();
                       SettleTapeInTray(tape, tray);
                       ProcessWaitingQueue();
                   }));
}

void ColorTraySystem::AddTapeToQueue(TapeVisual& tape) {
    if (!tape.TargetTransform()) {
        engine::LogError("[ColorTraySystem.AddTapeToQueue] Target transform is missing.");
        return;
    }
    tape.FlyToQueue(tape.TargetTransform(), _tapeFlyDuration, {}, Guarded([this, slot = tape.TargetQueueSlot()] {
                        PlaySound("sfx_tape_placed");
                        SettleTapeInSlot(*slot);
                    }));
}

// Two tapes may be in the air towards the last two places of a tray. The first landing finds it
// still waiting for the other, so only the second one completes it and OnTrayFull isn't run too
// early.
void ColorTraySystem::SettleTapeInTray(const TapeVisual& tape, const Tray& tray) {
    tray->TapeLanded(tape);
    if (TrayVisual* visual = tray->Visual())
        visual->PlayReceiveTapeAnimation();
    if (tray->IsFull() && !tray->IsWaitingTape())
        OnTrayFull(tray);
}

void ColorTraySystem::SettleTapeInSlot(QueueSlot& slot) {
    slot.TapeLanded();
    NotifyQueueChanged();
    ProcessWaitingQueue();
}

void ColorTraySystem::ShareQueueColors() const {
    if (TapeManager* tapeManager = ResolveTapeManager())
        tapeManager->SetColorQueue(GetColorInQueue());
}

// Builds one entry per slot, with nullopt where no tape rests, so that an entry's position is also
// its slot index. Slots with red, nothing and blue give {red, nullopt, blue}, and a move with slot
// 2 takes the blue tape. All moves are planned from this one snapshot before the first is carried
// out.
void ColorTraySystem::ProcessWaitingQueue() {
    std::vector<std::optional<TapeColorName>> queue;
    for (const QueueSlot* slot : _queueSlots) {
        const TapeVisual* tape = slot->RestingTape();
        queue.push_back(tape ? std::optional(tape->Color()) : std::nullopt);
    }
    for (const QueueMove& move : PlanQueueMoves(queue, TrayStates()))
        MoveTapeFromQueueToTray(*_queueSlots[move.slot], _activeTrays[move.tray]);
}

// The tray needs a visual and the slot a tape; both are used unchecked. If the visual has no place
// left, the tape stays in its slot and nothing is booked.
void ColorTraySystem::MoveTapeFromQueueToTray(QueueSlot& slot, const Tray& tray) {
    engine::Node* place = tray->Visual()->GetNextAvailableSlot();
    if (!place)
        return;
    // The tape is taken before ClearTape empties the slot. From then on the slot can be given to
    // another tape while this one is still flying.
    TapeVisual& tape = *slot.OccupyingTape();
    slot.ClearTape();
    tray->BookTape(tape);
    tray->Visual()->SetTapeFromQueueToTray(true);
    tape.SetLayer(TapeVisual::TrayLayerName);
    tape.FlyToTray(place, _tapeFlyDuration / 2, {}, Guarded([this, &tape, tray] {
                       if (TrayVisual* visual = tray->Visual())
                           visual->SetTapeFromQueueToTray(false);
                       // Settling may complete the tray, so the queue is reported and planned
                       // again only after it.
                       SettleTapeInTray(tape, tray);
                       NotifyQueueChanged();
                       ProcessWaitingQueue();
                   }));
    NotifyQueueChanged();
}

// Stopping the earlier wait first means that a burst of changes ends in a single report. While the
// node is inactive the old wait is dropped and no new one begins.
void ColorTraySystem::NotifyQueueChanged() {
    _queueReport.Stop();
    if (GetNode().IsActiveInScene())
        _queueReport = StartRoutine(WaitToNotifyQueueChanged());
}

engine::Routine ColorTraySystem::WaitToNotifyQueueChanged() {
    while (!IsQuiet())
        co_await engine::EndOfFrame();
    // A landing can set off another flight, so one quiet frame proves nothing.
    for (int quiet = 0; quiet < QuietFramesBeforeReport; quiet = IsQuiet() ? quiet + 1 : 0)
        co_await engine::EndOfFrame();
    ReportQueue();
}

void ColorTraySystem::ReportQueue() {
    // Read only now, after the wait, so the number describes the settled queue and not the moment
    // of the change that asked for the report.
    const int freeSlots = GetAvailableQueueSlotCount();
    if (GameManager* game = ResolveGameManager()) {
        game->SetQueueAmount(freeSlots);
        game->SetTotalQueueAmount(GetUnlockedQueueSlotCount());
        if (TapeManager* tapeManager = game->GetTapeManager())
            tapeManager->UpdateColorQueue(GetColorInQueue());
    }
    if (freeSlots == 1 && UserLevelInfo::Instance().Level() > 1)
        engine::LogInfo("[ColorTraySystem] Queue is close to out-of-move lose state.");
    ProcessWaitingQueue();
}

} // namespace peelbox

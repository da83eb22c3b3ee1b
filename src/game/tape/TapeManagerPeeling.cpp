#include "engine/collision/Collider.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/feedback/Feedback.h"
#include "game/framework/Events.h"
#include "game/level/GameManager.h"
#include "game/screens/tutorial/TutGamePlayView.h"
#include "game/tape/StuckColliders.h"
#include "game/tape/TapeManager.h"
#include "game/tape/batch/TapeBatchRenderer.h"
#include "game/tape/roll/RollPath.h"
#include "game/tape/roll/RollRun.h"
#include "game/tape/roll/TapePeelRollAnimator.h"
#include "game/tape/roll/TapeRollColor.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/ColorTraySystem.h"

#include <algorithm>

namespace peelbox {
namespace {

using engine::Inactive;

void PublishBoosterLock(bool isLock) {
    engine::Bus().Publish(EvLockUseBooster{.isLock = isLock});
}

// Inactive children are included, so a part that is switched on later does not come back with this
// component enabled.
template <class Kind>
void DisableAll(const engine::Node& node) {
    node.ForEachInChildren<Kind>(Inactive::Include, [](Kind& component) { component.SetEnabled(false); });
}

/// Books a place for the roll, unless it has one.
TapeVisual* Route(ColorTraySystem& trays, engine::Node& roll) {
    // A roll that already carries a `TapeVisual` counts as routed, so no second place is asked for
    // it.
    if (auto* routed = roll.Get<TapeVisual>())
        return routed;
    const auto* color = roll.FindInChildren<TapeRollColor>(Inactive::Include);
    return color ? trays.TryReceiveTapeAndSetWaiting(roll, color->ColorId()) : nullptr;
}

} // namespace

// The null test matters: the entry of a vanished tape compares equal to null, so without it a null
// tape could count as animating.
bool TapeManager::IsTapeAnimating(const TapeView* tape) const {
    return tape && std::ranges::any_of(_animatingTapes, [&](const TapeAnimation& entry) { return entry.tape == tape; });
}

// Rolls from cuts are looked up first, then those of the running animator. A cut whose roll is
// gone is passed over, and the search goes on.
engine::Node* TapeManager::GetRollForTape(const TapeView* tape) const {
    for (const CutRoll& cut : _choosedTapeRolls) {
        if (tape && cut.tape == tape && cut.roll)
            return cut.roll;
    }
    return _peelAnimator ? _peelAnimator->GetRollForTape(tape) : nullptr;
}

engine::Vec3 TapeManager::GetTapeEndpoint(const TapeView* tape) {
    return tape ? tape->GetPeelEndpoint() : engine::Vec3(0);
}

// Shared by the animator and `CalculatePeelDuration`, so the speed has the same lower limit with
// and without an animator.
float TapeManager::RollSpeed() const {
    return std::max(_peelUnitsPerSecond, RollRun::MinSpeed);
}

void TapeManager::DetachFromBatch(TapeView& tape) {
    if (auto* batchRenderer = GetNode().Get<TapeBatchRenderer>())
        batchRenderer->DetachTape(&tape);
}

// The returned reference points into `_animatingTapes`; fill in the entry at once, before another
// one is added or removed.
TapeManager::TapeAnimation& TapeManager::BeginAnimation(TapeView& tape) {
    DetachFromBatch(tape);
    _feedback.StartPeelLoopSound(tape);
    _feedback.StartPeelVibration(tape);
    return _animatingTapes.emplace_back(TapeAnimation{.tape = &tape});
}

void TapeManager::OnTapeAnimFinished(const TapeView* tape) {
    // For a tape that vanished on the way, null matches what it left behind.
    for (const TapeAnimation& entry : _animatingTapes) {
        if (entry.tape == tape)
            DisableBlockerCollidersAfterStuck(entry.stuckColliders);
    }
    std::erase_if(_animatingTapes, [&](const TapeAnimation& entry) { return entry.tape == tape; });
    _feedback.StopPeelSoundForTape(tape);
    _feedback.StopPeelVibrationForTape(tape);
}

void TapeManager::AbandonAnimations() {
    // Read before the list is emptied below, since only a stuck animation locks the boosters.
    const bool wasStuck = std::ranges::any_of(_animatingTapes, &TapeAnimation::isStuck);
    // The exchange empties the member first, so no tape counts as animating any more while the
    // colliders are being disabled.
    for (const TapeAnimation& entry : std::exchange(_animatingTapes, {}))
        DisableBlockerCollidersAfterStuck(entry.stuckColliders);
    _feedback.StopAll();
    if (wasStuck)
        PublishBoosterLock(false);
}

// The reservation lives in the animation's entry, so the room stays held while the roll is on its
// way, and is let go on success, cancel or abandon alike.
void TapeManager::Peel(TapeView& tape, TapeReservation reservation) {
    BeginAnimation(tape).reservation = std::make_shared<TapeReservation>(std::move(reservation));
    // The callbacks and the coroutine run in later frames, when the tape may be gone; the handle
    // then reads as null, where a reference would dangle.
    const engine::Handle<TapeView> peeled = &tape;
    // Settled now, because the next press overwrites the hit that `PeelsFromEnd` looks at.
    const bool fromEnd = PeelsFromEnd(tape);
    if (!_peelAnimator) {
        StartRoutine(PeelAnimatedCoroutine(peeled, fromEnd));
        return;
    }
    _peelAnimator->Play(tape, {.peelFromEnd = fromEnd,
                               .rollSpeed = RollSpeed(),
                               .retainRoll = true,
                               .ownerManager = this,
                               .onComplete = Guarded([=, this](engine::Vec3) { OnPeelComplete(peeled, fromEnd); }),
                               .onCancel = Guarded([=, this] { OnTapeAnimFinished(peeled); })});
}

void TapeManager::OnRollSuccessFromRoll(engine::Node* roll) {
    _feedback.StopVibration();
    PlaySound("sfx_tape_peel_success");
    // The reservation is dropped before `OnRollSuccess` asks the trays for a place, so the tape
    // does not hold both.
    if (const auto* color = roll ? roll->FindInChildren<TapeRollColor>(Inactive::Include) : nullptr)
        ReleaseReservation(color->Tape());
    OnRollSuccess(roll);
}

// Only the reservation goes. The entry stays, so the tape still counts as animating until
// `OnTapeAnimFinished`.
void TapeManager::ReleaseReservation(const TapeView* tape) {
    for (TapeAnimation& entry : _animatingTapes) {
        if (entry.tape == tape)
            entry.reservation.reset();
    }
}

// Whatever is missing, the chain only logs and falls through, so the booster lock is lifted on
// each path.
void TapeManager::OnRollSuccess(engine::Node* roll) {
    RefreshAllSP();
    ColorTraySystem* trays = ResolveTraySystem();
    if (!roll) {
        engine::LogWarning("[TapeManager] OnRollSuccess aborted: rollTransform is null.");
    } else if (!trays) {
        engine::LogWarning("[TapeManager] OnRollSuccess aborted: no ColorTraySystem found.");
    } else if (TapeVisual* visual = Route(*trays, *roll)) {
        if (TutGamePlayView* tutorial = RunningTutorial())
            tutorial->StartStep2();
        trays->ReceiveTape(*visual);
    } else {
        engine::LogWarning("[TapeManager] OnRollSuccess aborted: TapeVisual is missing on roll.");
    }
    PublishBoosterLock(false);
}

// A tape that vanished needs no cleanup, but its entry, sound and vibration still have to be
// ended, so `OnTapeAnimFinished` runs in both cases.
void TapeManager::OnPeelComplete(TapeView* tape, bool peelFromEnd) {
    if (tape) {
        tape->SetPeel(1, _peelAnimator->ClipsFromEnd(peelFromEnd), true);
        CleanupPeeledTapeWithoutTransfer(*tape, true);
    }
    OnTapeAnimFinished(tape);
}

engine::Routine TapeManager::PeelAnimatedCoroutine(engine::Handle<TapeView> tape, bool peelFromEnd) {
    const float duration = CalculatePeelDuration(*tape);
    // The handle is tested again in each frame, as the tape can vanish during the wait. With a
    // duration of 0.5 s and frames of 0.2 s, the loop ends once `elapsed` is 0.6, and the call
    // after it sets the peel to exactly 1.
    for (float elapsed = 0; tape && elapsed < duration;) {
        elapsed += engine::Time().delta;
        tape->SetPeel(elapsed / duration, peelFromEnd, true);
        co_await engine::NextFrame();
    }
    if (tape) {
        tape->SetPeel(1, peelFromEnd, true);
        ReleaseReservation(tape);
        RemoveTapeAfterPeelSuccess(*tape);
    }
    OnTapeAnimFinished(tape);
}

// A path of 6 units at 4 units per second takes 1.5 s, unless the minimum or maximum duration cuts
// in.
float TapeManager::CalculatePeelDuration(const TapeView& tape) const {
    return engine::Clamp(EstimateTapePathLength(tape) / RollSpeed(), _peelMinDuration, _peelMaxDuration);
}

// Returns how many tapes were really cut, which can be fewer than `number`: tapes in animation are
// left out, and cutting stops when the trays have no more room for the colour.
int TapeManager::RemoveLowestSPTapes(TapeColorName color, int number, const std::shared_ptr<ColorTray>& targetTray) {
    engine::LogInfo("[TapeManager] RemoveLowestSPTapes color={}", engine::EnumName(color));
    if (number <= 0)
        return 0;
    RefreshAllSP();
    // A copy, since every cut works the costs out anew.
    TapeList cheapestFirst = _tapeSpByColor[color];
    std::erase_if(cheapestFirst, [this](const TapeView* tape) { return IsTapeAnimating(tape); });

    const ColorTraySystem* trays = ResolveTraySystem();
    const int wanted = std::min(number, engine::Count(cheapestFirst));
    int cut = 0;
    // Room is asked for again before each cut, since the cut before it may have used the last
    // place. If 3 are wanted and room ends after 1, the result is 1.
    for (; cut < wanted && trays && trays->CanReceiveTape(color); ++cut)
        CutTape(*cheapestFirst[cut], targetTray);
    return cut;
}

void TapeManager::CutTape(TapeView& tape, const std::shared_ptr<ColorTray>& targetTray) {
    DetachFromBatch(tape);
    engine::Node* roll =
        _peelAnimator ? _peelAnimator->SpawnRollAtPosition(tape, GetTapeEndpoint(&tape), this) : nullptr;
    if (!roll) {
        RemoveTapeAfterPeelSuccess(tape);
        return;
    }
    // Noted before the roll is handed over, so `GetRollForTape` can already find it.
    _choosedTapeRolls.push_back({&tape, roll});
    // A caller that names a target tray must know that a tray system exists, as
    // `RemoveLowestSPTapes` does. The push comes before `OnRollSuccess`, so the chosen tray gets
    // the first chance at the roll.
    if (targetTray)
        ResolveTraySystem()->TryPushTapeIntoTray(*roll, tape.ColorId(), targetTray);
    OnRollSuccess(roll);
    CleanupPeeledTapeWithoutTransfer(tape, true);
}

void TapeManager::RemoveTapeAfterPeelSuccess(TapeView& tape) {
    // With no roll, the tape itself is what flies.
    ColorTraySystem* trays = ResolveTraySystem();
    // The place is booked before the cleanup, and the flight starts after it. The meshes stay
    // enabled, as they are what the player sees flying.
    TapeVisual* visual = trays ? trays->TryReceiveTapeAndSetWaiting(tape.GetNode(), tape.ColorId()) : nullptr;
    CleanupPeeledTapeWithoutTransfer(tape, false);
    if (visual)
        trays->ReceiveTape(*visual);
}

// The tape leaves the manager's data first, so that the refreshed costs and the remaining count no
// longer include it. Its node is not destroyed here, only its colliders, its view and, if asked,
// its meshes are disabled.
void TapeManager::CleanupPeeledTapeWithoutTransfer(TapeView& tape, bool disableVisuals) {
    RemoveTapeDataOnly(tape);
    DisableAll<engine::Collider>(tape.GetNode());
    if (disableVisuals)
        DisableAll<engine::MeshRenderer>(tape.GetNode());
    tape.SetEnabled(false);
    RefreshAllSP();

    engine::LogInfo("[TapeManager.CleanupPeeledTapeWithoutTransfer] removed={}, remainingTapes={}", tape.Name(),
                    GetRemainingTapeCount());
    if (HasRemainingTapes())
        return;
    engine::LogInfo("[TapeManager.CleanupPeeledTapeWithoutTransfer] No remaining tapes, request RecheckStuckWin.");
    if (GameManager* game = ResolveGameManager())
        game->RecheckStuckWin();
}

void TapeManager::PlayStuckAnim(TapeView& tape) {
    engine::LogInfo("[TapeManager] Tape blocked: {}", tape.Name());
    const PartList standIns = EnableBlockerCollidersForStuck(tape);
    TapeAnimation& animation = BeginAnimation(tape);
    animation.isStuck = true;
    animation.stuckColliders = standIns;
    // Without an animator the failure is over within this call: feedback starts and stops, the
    // entry goes, and the lock is never taken.
    if (!_peelAnimator) {
        OnRollStuck(&tape);
        OnTapeAnimFinished(&tape);
        return;
    }

    const engine::Handle<TapeView> stuck = &tape;
    // Serves the normal return and a cancel alike. It lifts the lock again because a cancel may
    // come before `OnRollStuck` did.
    const engine::Action finish = Guarded([=, this] {
        OnTapeAnimFinished(stuck);
        PublishBoosterLock(false);
    });
    // Locked before `PlayStuck`, so that a callback which fires during that call unlocks after the
    // lock and not before it.
    PublishBoosterLock(true);
    _peelAnimator->PlayStuck(tape, {.peelFromEnd = PeelsFromEnd(tape),
                                    .rollSpeed = RollSpeed(),
                                    .standIns = standIns,
                                    .onStuck = Guarded([=, this] { OnRollStuck(stuck); }),
                                    .onStuckReturn = finish,
                                    .onCancel = finish});
}

// The boosters open as soon as the roll hits the blocker, while the tape's entry stays until the
// roll has returned.
void TapeManager::OnRollStuck(const TapeView* tape) {
    _feedback.StopVibration();
    _feedback.StopPeelSoundForTape(tape);
    PlaySound("sfx_tape_tear_fail");
    PublishBoosterLock(false);
}

} // namespace peelbox

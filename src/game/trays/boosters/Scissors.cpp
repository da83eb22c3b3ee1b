/*
 * Fills the free places of one tray with tapes of its colour, one for each cut of the blades.
 * UseBoosterScissors picks the target and refuses before anything starts, so a false result leaves
 * a running effect undisturbed. The routine then removes tapes through the tape manager in step
 * with the animation, and puts the scissors away before it finishes the booster.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "game/feedback/Feedback.h"
#include "game/framework/widgets/ListVFXController.h"
#include "game/level/Showing.h"
#include "game/screens/notices/SimpleNotify.h"
#include "game/tape/TapeManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/TrayParts.h"
#include "game/trays/TrayVisual.h"

#include <algorithm>

namespace peelbox {

namespace {

struct Cut {
    /// Since the cut before.
    float seconds;
    /// Where the blades are then.
    engine::Vec3 sparksAt;
};

// A tray with two free places uses the first two cuts: 0.666 + 0.624 = 1.29 seconds, and the
// linger brings it to 1.54.
constexpr std::array<Cut, TapesPerTray> Cuts{
    {{0.666f, {0.474f, -1.261f, -1.13f}}, {0.624f, {0.116f, -0.654f, -1.13f}}, {0.61f, {0.185f, -0.015f, -1.13f}}}};
constexpr float LingerSeconds = 0.25f;

/// The scissors leave a tray alone while a tape is on its way to it.
TrayState StateForScissors(const ColorTraySystem::Tray& tray) {
    TrayState state = tray->State();
    // Only this copy of the state is marked unready, so the tray itself is not affected.
    state.isReady = state.isReady && !tray->IsWaitingTape() && !tray->Visual()->IsTapeFromQueueToTray() &&
                    tray->Visual()->GetNode().IsActiveInScene();
    return state;
}

void PlayEffectAt(ListVFXController* effect, const engine::Vec3& localPosition) {
    if (effect)
        effect->GetNode().SetLocalPosition(localPosition);
    PlayEffect(effect);
}

} // namespace

ColorTraySystem::Tray ColorTraySystem::FindScissorsTarget() const {
    std::vector<TrayState> states(_activeTrays.size());
    // The states keep the order of _activeTrays, which lets the chosen index point back to the
    // tray.
    std::ranges::transform(_activeTrays, states.begin(), StateForScissors);
    const auto index = ChooseTrayForScissors(states);
    return index ? _activeTrays[*index] : nullptr;
}

bool ColorTraySystem::UseBoosterScissors() {
    const Tray target = FindScissorsTarget();
    if (!target) {
        ShowToast("当前暂时无法使用");
        return false;
    }

    const auto color = target->Color();
    if (!color || !ResolveTapeManager())
        return false;
    PlayScissorsAnim(target, *color);
    return true;
}

void ColorTraySystem::PlayScissorsAnim(const Tray& target, TapeColorName color) {
    // The free places are counted once, before the first cut; tapes that arrive during the
    // animation do not change the number of cuts.
    StartBooster(PlayScissorsAnimCorou(target, color, target->EmptySlots()));
}

engine::Routine ColorTraySystem::PlayScissorsAnimCorou(Tray target, TapeColorName color, int cuts) {
    if (!_scissorsAnim) {
        FinishBooster();
        co_return;
    }
    SetShown(_scissorsAnim, true);
    _scissorsAnim->SetTrigger("Use");
    _scissorsSound = PlayLoopingSound("sfx_booster_scissors");

    // The count must not exceed TapesPerTray, the length of the table.
    for (const Cut& cut : std::span(Cuts).first(cuts)) {
        co_await engine::RealSeconds(cut.seconds);
        // The manager is looked up again after each wait, since it may have gone meanwhile; the
        // cut then only shows its effects.
        if (TapeManager* tapeManager = ResolveTapeManager())
            tapeManager->RemoveLowestSPTapes(color, 1, target);
        PlayEffectAt(_scissorsVfx, cut.sparksAt);
        PlayEffectAt(_scissorsStarVfx, cut.sparksAt);
        PlayHaptic(HapticPatternType::ClickBoosterScissors);
    }

    co_await engine::RealSeconds(LingerSeconds);
    PutScissorsAway();
    FinishBooster();
}

// PutBoosterPropsAway calls this at every start and cancel, so it also runs when no scissors are
// out.
void ColorTraySystem::PutScissorsAway() {
    SetShown(_scissorsAnim, false);
    SetShown(_scissorsVfx, false);
    SetShown(_scissorsStarVfx, false);
    _scissorsSound.Stop();
}

} // namespace peelbox

/*
 * Opens the first queue slot that is locked but not hidden. UseBoosterHammer publishes the booster
 * lock and starts the animation; the strike itself unlocks the slot and brings one hidden slot
 * into the row, and FinishBooster publishes the unlock at the end. The waits are counted one after
 * another, so the whole effect takes about 0.9 + 0.6 = 1.5 seconds.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/World.h"
#include "engine/tween/NodeTweens.h"
#include "game/feedback/Feedback.h"
#include "game/framework/Events.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/QueueSlot.h"
#include "game/trays/TrayParts.h"
#include "game/trays/rules/Layout.h"

#include <algorithm>

namespace peelbox {

namespace {

constexpr float HammerScale = 0.45f;
/// Seconds from the press until the hammer shows and until it strikes, and from the strike until it is gone.
constexpr float ShowSeconds = 0.3f;
constexpr float StrikeSeconds = 0.9f;
constexpr float LingerSeconds = 0.6f;

} // namespace

QueueSlot* ColorTraySystem::FindHammerTarget() const {
    for (QueueSlot* slot : _queueSlots) {
        if (slot->IsLocked() && !slot->IsHidden())
            return slot;
    }
    return nullptr;
}

bool ColorTraySystem::CanUseBoosterHammer() const {
    return FindHammerTarget() != nullptr;
}

void ColorTraySystem::UseBoosterHammer() {
    if (QueueSlot* slot = FindHammerTarget()) {
        engine::Bus().Publish(EvLockBoosterByGrayState{.isLock = true});
        StartBooster(PlayHammerAnimation(slot));
    }
}

engine::Routine ColorTraySystem::PlayHammerAnimation(engine::Handle<QueueSlot> slot) {
    const engine::Handle<engine::Node> hammer = slot->HammerAnimTransform();
    // With no hammer to animate, the slot is still opened, at once and without the waits.
    if (!hammer) {
        StrikeSlot(*slot);
        FinishBooster();
        co_return;
    }

    // The hammer is active from the start but too small to see; a tween of no length, delayed by
    // 0.3 seconds, makes it pop to full size instead of growing.
    hammer->SetLocalScale(0.0001f);
    TweenScale(this, *hammer, HammerScale, 0).SetDelay(ShowSeconds).SetUnscaled();
    slot->ShowHammer();
    co_await engine::EndOfFrame();
    if (auto* player = hammer->Get<engine::ClipPlayer>())
        player->SetTrigger("Use");
    PlaySound("sfx_booster_hammer");

    co_await UnscaledSeconds(*this, StrikeSeconds);
    PlaySound("sfx_bua_dap");
    slot->PlayHammerVFX();
    StrikeSlot(*slot);

    co_await UnscaledSeconds(*this, LingerSeconds);
    slot->HideHammer();
    FinishBooster();
}

void ColorTraySystem::StrikeSlot(QueueSlot& slot) {
    PlayHaptic(HapticPatternType::ClickBoosterHammer);
    slot.Unlock();
    // At most one hidden slot is revealed for each strike. It arrives locked, which makes it a
    // target for a later hammer.
    if (const auto hidden = std::ranges::find_if(_queueSlots, &QueueSlot::IsHidden); hidden != _queueSlots.end())
        ShowHiddenQueueSlot(**hidden);
    NotifyQueueChanged();
}

void ColorTraySystem::ShowHiddenQueueSlot(QueueSlot& hiddenSlot) {
    hiddenSlot.SetHidden(false);
    hiddenSlot.Lock();
    // The count rises first, so the positions include the newcomer. Going from four slots to five
    // at spacing 1, the first moves from -1.5 to -2 and the newcomer appears at 2.
    const auto xs = CalculateQueuePositions(++_currentVisibleQueueCount, _queueSpacing);

    engine::Node& newcomer = hiddenSlot.GetNode();
    newcomer.SetLocalScale(0);
    newcomer.SetLocalPosition({xs.back(), 0, 0});
    newcomer.SetActive(true);
    TweenScale(this, newcomer, 1, _queueScaleAnimDuration)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(0.3f * _queueMoveAnimDuration);

    auto x = xs.begin();
    for (const QueueSlot* slot : _queueSlots) {
        // Shown slots take positions in list order, and the end test guards against more shown
        // slots than positions.
        if (!slot->IsHidden() && x != xs.end())
            TweenLocalPosition(this, slot->GetNode(), engine::Axis::X, *x++, _queueMoveAnimDuration)
                .SetEase(engine::Ease::OutCubic);
    }
}

} // namespace peelbox

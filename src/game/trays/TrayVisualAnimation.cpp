/*
 * Holds the tray view's motion: popping in, dropping into place, dipping under tapes, sliding
 * sideways and closing. A finished tray goes from PlayDisappearAnimation through the lid drop and
 * the exit to ShrinkAway, which runs the callback and returns the view to the pool. A tray without
 * a lid, or a locked one, goes straight to the shrink. The pending flag lets several landings
 * share one pop, and each way of stopping a pop must clear it.
 */
#include "engine/core/Callbacks.h"
#include "engine/tween/NodeTweens.h"
#include "game/feedback/Feedback.h"
#include "game/level/GameManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/TrayParts.h"
#include "game/trays/TrayVisual.h"

namespace peelbox {

using engine::Axis;
using engine::Ease;
using engine::Vec3;

void TrayVisual::StopAnimations() {
    engine::KillTweens(&GetNode());
    _closing.Kill();
    StopPop();
    // The drop has just been killed, and will never clear this itself.
    _isPlayingAppearAnim = false;
}

void TrayVisual::StopPop() {
    _popTween.Kill();
    // A killed tween never runs its completion, so the flag is cleared by hand; otherwise later
    // landings would be ignored.
    _isPopAnimationPending = false;
}

void TrayVisual::StopMoveLocal() {
    _moveLocal.Kill();
}

void TrayVisual::AppendPop(const engine::Sequence& sequence) {
    // At a resting size of 1 the tray goes to 0.93 wide and 0.88 high in 0.1 seconds, and is back
    // after another 0.075.
    sequence.Append(TweenScale(this, GetNode(), _fixedSize * Vec3(0.93f, 0.88f, 0.93f), 0.1f))
        .Append(TweenScale(this, GetNode(), _fixedSize, 0.075f).SetEase(Ease::InQuad));
}

float TrayVisual::DropSeconds(float fromY, float toY) const {
    // Time grows with distance, so the speed stays the same: at 0.5 seconds for five units, a drop
    // from 12 to 2 takes 1 second.
    return _capAnimDuration * std::abs(fromY - toY) / 5;
}

void TrayVisual::PlaySpawnAnimation(int index) {
    // Hidden at once, so that the tray does not show at full size during its delay. With 0.1
    // seconds per index, the tray at index 2 starts after 0.2.
    GetNode().SetLocalScale(0);
    TweenScale(this, GetNode(), _fixedSize, _spawnScaleDuration)
        .SetEase(_spawnEase)
        .SetDelay(_delaySpawnAnim * static_cast<float>(index));
}

void TrayVisual::PlayAppearAnimation(const Vec3& replacePos, engine::Action onComplete) {
    Init();
    StopMoveLocal();
    const GameManager* game = GameManager::TryGetInstance();
    _isPlayingAppearAnim = game != nullptr;
    // Without the game manager there is no height to drop from, so the callback runs at once and
    // the tray stays where it is.
    if (!game) {
        engine::CallIfSet(onComplete);
        return;
    }

    const float highestY = game->GetHighestYForTray();
    GetNode().SetLocalPosition({replacePos.x, highestY, replacePos.z});
    const engine::Sequence drop(this);
    drop.Append(TweenLocalPosition(this, GetNode(), Axis::Y, replacePos.y, DropSeconds(highestY, replacePos.y))
                    .SetEase(Ease::OutElastic));
    AppendSquash(drop, *this, Vec3(_fixedSize));
    drop.OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, which can then already treat the tray as settled.
        _isPlayingAppearAnim = false;
        engine::CallIfSet(onComplete);
    });
}

void TrayVisual::PlayDisappearAnimation(engine::Action onComplete) {
    _isPlayingCompleteAnim = true;
    // A dip still in progress would fight with the closing over the node's scale.
    StopPop();
    StopMoveLocal();
    const GameManager* game = GameManager::TryGetInstance();
    if (!game) {
        engine::CallIfSet(onComplete);
        return;
    }

    const float highestY = game->GetHighestYForTray();
    if (_cap && !_isLocked) {
        CloseLidAndLeave(highestY, std::move(onComplete));
        return;
    }
    _isTapeFromQueueToTray = false;
    _isPlayingCompleteAnim = false;
    // No lid falls here, so the shrink waits for as long as a lid's drop would have taken.
    ShrinkAway(DropSeconds(highestY, _capEndLocalPos), Ease::OutQuad, std::move(onComplete));
}

void TrayVisual::CloseLidAndLeave(float highestY, engine::Action onGone) {
    _cap->SetActive(true);
    _cap->SetLocalPosition({0, highestY, 0});
    ApplyCapMaterial();

    const float dropSeconds = DropSeconds(highestY, _capEndLocalPos);
    const engine::Sequence closing(this);
    // The steps run in order: dip, lid drop, landing effects, squash, then the whole tray moves up
    // in half the drop time. A lid drop of 1 second makes this 0.175 + 1 + 0.25 + 0.5 = 1.925
    // seconds.
    AppendPop(closing);
    closing.Append(TweenLocalPosition(this, *_cap, Axis::Y, _capEndLocalPos, dropSeconds).SetEase(Ease::OutElastic))
        .AppendCallback([this] { OnLidLanded(); });
    AppendSquash(closing, *this, Vec3(_fixedSize));
    closing.Append(TweenLocalPosition(this, GetNode(), Axis::Y, highestY, dropSeconds / 2).SetEase(Ease::Linear));
    // Kept in a member so that StopAnimations can end it. The shrink starts only once the whole
    // sequence is through.
    _closing =
        closing.SetUnscaled().OnComplete([this, onGone = std::move(onGone)] { ShrinkAway(0, Ease::InQuad, onGone); });
}

void TrayVisual::OnLidLanded() {
    PlayEffect(_closeVFX);
    PlaySound("sfx_tray_complete");
    PlayHaptic(HapticPatternType::TrayComplete);
}

void TrayVisual::ShrinkAway(float delay, Ease ease, engine::Action onGone) {
    TweenScale(this, GetNode(), 0, 0.12f)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUnscaled()
        .OnComplete([this, onGone = std::move(onGone)] {
            // The callback comes before the pool, while the view still belongs to the tray that is
            // leaving.
            engine::CallIfSet(onGone);
            if (ColorTraySystem* system = System())
                system->BackToTrayPool(*this);
        });
}

void TrayVisual::PlayReceiveTapeAnimation() {
    if (_isPopAnimationPending)
        return;
    // StopPop also clears the pending flag, so the flag has to be set after it.
    StopPop();
    _isPopAnimationPending = true;
    const engine::Sequence pop(this);
    AppendPop(pop);
    _popTween = pop.SetUnscaled().OnComplete([this] { _isPopAnimationPending = false; });
}

void TrayVisual::EndBatchReceiveAndPop() {
    // BeginBatchReceive left the flag set to turn single landings away. It must be cleared first,
    // or the call below would be turned away too.
    _isPopAnimationPending = false;
    PlayReceiveTapeAnimation();
}

void TrayVisual::MoveLocalX(float targetX, float duration, engine::Action completedAct) {
    // A new move replaces the one under way, whose callback is then dropped.
    StopMoveLocal();
    _moveLocal = TweenLocalPosition(this, GetNode(), Axis::X, targetX, duration)
                     .SetEase(Ease::Linear)
                     .SetUnscaled()
                     .OnComplete(std::move(completedAct));
}

void TrayVisual::PlayClickAnim() {
    engine::KillTweens(&GetNode());
    // The squash ends on the resting size, so a scale tween that was cut off midway still settles
    // there.
    AppendSquash(engine::Sequence(this), *this, Vec3(_fixedSize));
}

} // namespace peelbox

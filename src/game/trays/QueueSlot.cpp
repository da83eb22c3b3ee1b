/*
 * Runs one place of the tape queue: its lock and hidden flags, the tape that holds it, and the
 * models, button and hammer shown for it. A tape takes the slot through BookTape while it is still
 * flying, so the slot is held before the tape arrives. Initialize resets all of this for a new
 * start, whereas Lock and Unlock change the lock and forget only the flying tape. The resting size
 * is kept in _baseScale, to which resets and click animations refer.
 */
#include "game/trays/QueueSlot.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/framework/widgets/ListVFXController.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/GameManager.h"
#include "game/level/Showing.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/TrayParts.h"

namespace peelbox {

using engine::BoolText;

ENGINE_COMPONENT(QueueSlot);

void QueueSlot::OnCreate() {
    // Not on waking: a hidden slot first wakes when the hammer shows it, shrunk to nothing and with its state set.
    _isLocked = _initiallyLocked;
    // The dot product is the squared length, so 0.0001 stands for a length of 0.01. A smaller
    // scale is taken as shrunk away and leaves _baseScale as it was.
    const engine::Vec3& scale = GetNode().LocalScale();
    if (glm::dot(scale, scale) > 0.0001f)
        _baseScale = scale;
    BindClick(_myBtn, this, &QueueSlot::PlayClickAnim);
    WarnOfMissingParts();
}

void QueueSlot::WarnOfMissingParts() const {
    const std::pair<const engine::Node*, const char*> parts[] = {
        {_unlockedModel, "unlockedModel"}, {_lockedModel, "lockedModel"}, {_hammerAnim, "hammerAnim"}};
    for (const auto& [part, field] : parts) {
        if (!part)
            engine::LogWarning("[QueueSlot] {}: {} is not assigned!", Name(), field);
    }
}

void QueueSlot::OnEnable() {
    EnableButton();
}

void QueueSlot::EnableButton() {
    if (!_myBtn)
        return;
    UseOverlayCamera(_myBtn->GetNode().Parent());
    _myBtn->SetEnabled(true);
    _myBtn->SetInteractable(true);
}

void QueueSlot::Initialize(bool isLocked, bool isHidden) {
    _isLocked = isLocked;
    _isHidden = isHidden;
    _occupyingTape = nullptr;
    _flyingTape = nullptr;
    engine::LogInfo("[QueueSlot.Initialize] Name: {0}, isLocked: {1}, isHidden: {2}, _isLocked: {1}, _isHidden: {2}",
                    Name(), BoolText(isLocked), BoolText(isHidden));
    HideHammer();
    // Tweens are stopped before the scale is reset, or one still running would overwrite it on its
    // next step.
    engine::KillTweens(&GetNode());
    GetNode().SetLocalScale(_baseScale);
    UpdateVisualState();
    EnableButton();
}

// Only the flying tape is forgotten; _occupyingTape stays as it is, here and in Unlock.
void QueueSlot::Lock() {
    _isLocked = true;
    _flyingTape = nullptr;
    UpdateVisualState();
}

void QueueSlot::Unlock() {
    engine::LogInfo("[QueueSlot.Unlock] Name: {}, _isLocked (before): {}", Name(), BoolText(_isLocked));
    _isLocked = false;
    engine::LogInfo("[QueueSlot.Unlock] Name: {}, _isLocked (after): {}", Name(), BoolText(_isLocked));
    _flyingTape = nullptr;
    UpdateVisualState();
}

// Records the flag and nothing more. Switching the node on is up to the caller, as
// ColorTraySystem::UnlockQueueSlot does.
void QueueSlot::SetHidden(bool hidden) {
    _isHidden = hidden;
    engine::LogInfo("[{0}] SetHidden: {1}, _isHidden: {1}", Name(), BoolText(hidden));
}

void QueueSlot::UpdateVisualState() {
    SetShown(_lockedModel, _isLocked);
    SetShown(_unlockedModel, !_isLocked);
}

// On false the slot keeps the tape it had, so a refusal can't push out an earlier one.
bool QueueSlot::SetTape(TapeVisual& tape) {
    if (!CanAcceptTape()) {
        engine::LogWarning("[{}] SetTape FAILED - _isLocked: {}, _isHidden: {}, IsOccupied: {}", Name(),
                           BoolText(_isLocked), BoolText(_isHidden), BoolText(IsOccupied()));
        return false;
    }
    _occupyingTape = &tape;
    return true;
}

// The tape counts as flying only if the slot took it; a refused one leaves both pointers alone.
void QueueSlot::BookTape(TapeVisual& tape) {
    if (SetTape(tape))
        _flyingTape = &tape;
}

engine::Vec3 QueueSlot::GetWorldPosition() const {
    return GetNode().Position();
}

engine::Vec3 QueueSlot::GetLocalPosition() const {
    return GetNode().LocalPosition();
}

void QueueSlot::ShowHammer() {
    SetShown(_hammerAnim, true);
}

// Hides the effect along with the hammer, though ShowHammer brings back only the hammer; the
// effect is started by PlayHammerVFX.
void QueueSlot::HideHammer() {
    SetShown(_hammerAnim, false);
    HideHammerVFX();
}

void QueueSlot::HideHammerVFX() {
    SetShown(_hammerVfx, false);
}

void QueueSlot::PlayHammerVFX() {
    if (_hammerVfx)
        _hammerVfx->Play();
    else
        engine::LogWarning("[QueueSlot.PlayHammerVFX] hammerVfx is null");
}

void QueueSlot::PlayClickAnim() {
    // Quick clicks would otherwise stack their squashes. Each one starts over and is given the
    // stored size instead of the current, perhaps half-squashed one.
    engine::KillTweens(&GetNode());
    AppendSquash(engine::Sequence(this), *this, _baseScale);
}

// An unlocked slot has nothing to buy, so the call does nothing there, nor without a game manager.
void QueueSlot::OpenBuyHammerPopup() {
    if (GameManager* game = GameManager::TryGetInstance(); game && _isLocked)
        game->OpenBuyHammerPopup();
}

} // namespace peelbox

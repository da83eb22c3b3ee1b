#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace peelbox {

class ListVFXController;
class TapeVisual;
class UIButton;

/// One place in the queue; holds at most one tape.
class QueueSlot : public engine::Component {
public:
    /// Empties the slot and puts its hammer away.
    void Initialize(bool isLocked, bool isHidden);

    bool IsLocked() const { return _isLocked; }
    void Lock();
    void Unlock();
    /// A hidden slot keeps its look: the tray system deactivates its node.
    bool IsHidden() const { return _isHidden; }
    void SetHidden(bool hidden);
    /// Neither locked nor hidden.
    bool IsUsable() const { return !_isLocked && !_isHidden; }
    void UpdateVisualState();

    /// A tape occupies the slot from when it is routed here, before it lands.
    TapeVisual* OccupyingTape() const { return _occupyingTape; }
    bool IsOccupied() const { return OccupyingTape() != nullptr; }
    /// A tape is still flying here.
    bool IsWaitingTape() const { return _flyingTape != nullptr; }
    /// The tape, once it has landed.
    TapeVisual* RestingTape() const { return IsWaitingTape() ? nullptr : OccupyingTape(); }
    bool CanAcceptTape() const { return IsUsable() && !IsOccupied() && !IsWaitingTape(); }
    /// Refuses, with a warning, unless `CanAcceptTape`.
    bool SetTape(TapeVisual& tape);
    /// `SetTape` for a tape that flies until `TapeLanded`.
    void BookTape(TapeVisual& tape);
    void TapeLanded() { _flyingTape = nullptr; }
    /// Forgets the tape, and leaves its node alone.
    void ClearTape() { _occupyingTape = nullptr; }

    /// What a tape flies to.
    engine::Node& SlotTransform() const { return GetNode(); }
    engine::Vec3 GetWorldPosition() const;
    engine::Vec3 GetLocalPosition() const;

    /// Null when the slot has no hammer.
    engine::Node* HammerAnimTransform() const { return _hammerAnim; }
    void ShowHammer();
    /// Also hides its sparks.
    void HideHammer();
    void HideHammerVFX();
    void PlayHammerVFX();
    void PlayClickAnim();
    /// For the button to bind to; does nothing once the slot is unlocked.
    void OpenBuyHammerPopup();

private:
    void OnCreate() override;
    void OnEnable() override;

    void WarnOfMissingParts() const;
    void EnableButton();

    engine::Handle<engine::Node> _unlockedModel;
    engine::Handle<engine::Node> _lockedModel;
    engine::Handle<engine::Node> _hammerAnim;
    engine::Handle<ListVFXController> _hammerVfx;
    engine::Handle<UIButton> _myBtn;
    bool _initiallyLocked = false;

    bool _isLocked = false;
    bool _isHidden = false;
    engine::Handle<TapeVisual> _occupyingTape;
    engine::Handle<TapeVisual> _flyingTape;
    engine::Vec3 _baseScale{1};

    ENGINE_FIELDS(QueueSlot, Component, _unlockedModel, _lockedModel, _hammerAnim, _hammerVfx, _myBtn, _initiallyLocked,
                  OpenBuyHammerPopup)
};

} // namespace peelbox

#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/data/TapeColorName.h"

#include <vector>

namespace engine {
struct Material;
class MeshRenderer;
} // namespace engine

namespace peelbox {

class ColorTray;
class ColorTraySystem;
class ListVFXController;
class UIButton;

/// The look of one tray: its three tape places, its lid, its locked face, and their animations. Views are pooled.
class TrayVisual : public engine::Component {
public:
    /// Empties the view and shows `tray`. Views that spawn together pop in by their `index`.
    void Setup(std::shared_ptr<ColorTray> tray, engine::Asset<engine::Material> colorMaterial,
               bool playSpawnAnim = true, int index = 0);
    /// Shows the tray as it is now, locked or coloured.
    void UpdateVisual();
    /// Destroys the tapes, and ends every animation without its callback.
    void CleanTapeSlotTransforms();
    /// Parts the view from its tray, so that the old tray cannot mistake the view's next life for its own.
    void Release();

    /// None while locked.
    std::optional<TapeColorName> DisplayColor() const { return _displayColor; }
    bool IsLocked() const { return _isLocked; }
    int CurrentTapeCount() const;
    /// In the order they fill.
    const std::vector<engine::Handle<engine::Node>>& TapeSlotTransforms() const { return _tapeSlotTransforms; }
    /// The place of the next tape to be counted; null when there is none.
    engine::Node* GetNextAvailableSlot() const;

    bool IsPlayingAppearAnim() const { return _isPlayingAppearAnim; }
    /// From the start of the closing until the view is cleaned.
    bool IsPlayingCompleteAnim() const { return _isPlayingCompleteAnim; }
    bool IsTapeFromQueueToTray() const { return _isTapeFromQueueToTray; }
    void SetTapeFromQueueToTray(bool isOnItsWay) { _isTapeFromQueueToTray = isOnItsWay; }

    void PlaySpawnAnimation(int index = 0);
    /// Drops into `replacePos` from above the screen.
    void PlayAppearAnimation(const engine::Vec3& replacePos, engine::Action onComplete = {});
    /// Takes its lid and leaves; after the callback the view goes back to the pool.
    void PlayDisappearAnimation(engine::Action onComplete = {});
    /// Landings during a pop share it.
    void PlayReceiveTapeAnimation();
    /// Landings between these two share one pop.
    void BeginBatchReceive() { _isPopAnimationPending = true; }
    void EndBatchReceiveAndPop();
    void MoveLocalX(float targetX, float duration, engine::Action completedAct = {});
    void StopMoveLocal();
    void PlayTrayVFX();
    void PlayClickAnim();

    /// Offers to unlock the row's first locked tray, which need not be this one.
    void OnClickMyButton();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static ColorTraySystem* System();
    void Init();
    void EnableButton();
    void SetLockedState();
    void SetUnlockedState(TapeColorName color);
    void ApplyMaterial();
    void ApplyCapMaterial();

    void StopAnimations();
    void StopPop();
    /// A light dip, as under a tape's weight.
    void AppendPop(const engine::Sequence& sequence);
    float DropSeconds(float fromY, float toY) const;
    void ShrinkAway(float delay, engine::Ease ease, engine::Action onGone);
    void CloseLidAndLeave(float highestY, engine::Action onGone);
    void OnLidLanded();

    /// The body; its second material takes the colour. Without one, the first child's.
    engine::Handle<engine::MeshRenderer> _meshRenderer;
    std::vector<engine::Handle<engine::Node>> _tapeSlotTransforms;
    engine::Handle<UIButton> _myBtn;
    engine::Handle<engine::Node> _cap;
    /// Its first two materials take the colour.
    engine::Handle<engine::MeshRenderer> _capMeshRenderer;
    /// When the tray is unlocked, and when its lid lands.
    engine::Handle<ListVFXController> _trayVFX;
    engine::Handle<ListVFXController> _closeVFX;
    /// The height at which the lid rests.
    float _capEndLocalPos = 0;
    /// Seconds that a drop of five units takes.
    float _capAnimDuration = 0.5f;
    /// The locked face; its first child may be the canvas of the buy button.
    engine::Handle<engine::Node> _lockedGO;
    float _spawnScaleDuration = 0.3f;
    engine::Ease _spawnEase = engine::Ease::OutBack;
    float _delaySpawnAnim = 0.1f;
    /// The resting scale: the one that the template gives.
    float _fixedSize = 1;

    std::shared_ptr<ColorTray> _currentTray;
    std::optional<TapeColorName> _displayColor;
    engine::Asset<engine::Material> _colorMaterial;
    bool _isLocked = false;
    bool _isPopAnimationPending = false;
    bool _isPlayingAppearAnim = false;
    bool _isPlayingCompleteAnim = false;
    bool _isTapeFromQueueToTray = false;
    engine::Tween _popTween;
    engine::Tween _moveLocal;
    /// The closing also animates the lid, so killing the node's tweens would not end it.
    engine::Tween _closing;

    ENGINE_FIELDS(TrayVisual, Component, _meshRenderer, _tapeSlotTransforms, _myBtn, _cap, _capMeshRenderer, _trayVFX,
                  _closeVFX, _capEndLocalPos, _capAnimDuration, _lockedGO, _spawnScaleDuration, _spawnEase,
                  _delaySpawnAnim)
};

} // namespace peelbox

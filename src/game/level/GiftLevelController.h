#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class Image;
class MeshRenderer;
class Sprite;
} // namespace engine

namespace peelbox {

class ListVFXController;
struct LevelItem;

/// The box inside a model: when the level is won it comes forward, opens, and shows the collection picture that the
/// level unlocks. All of it runs on unscaled time, and any of its parts may be missing.
class GiftLevelController : public engine::Component {
public:
    /// `level` is the authored one. Disabling the box drops the completion.
    void ShowGiftLevel(int level, engine::Action completedAct);
    void StopGiftTweens();
    /// Leaves the box's way forward alone.
    void StopBlendShape();
    void StopGiftVfx();
    /// May be null.
    engine::MeshRenderer* Box() const { return _skinnedMeshRenderer; }

private:
    void OnWake() override;
    void OnDisable() override;

    void CloseBox();
    void ChoosePicture(int level);
    void PosePicture(float alpha, float scale);
    void ComeForward(engine::Action completedAct);
    void PlayOpenGiftSequence(engine::Action completedAct);
    void RevealGiftIconAndRewardVfx();

    /// The box, whose blend shape opens the lid.
    engine::Handle<engine::MeshRenderer> _skinnedMeshRenderer;
    engine::Handle<engine::Canvas> _myCanvas;
    engine::Handle<engine::Image> _giftIcon;
    engine::Handle<engine::Image> _shadow;
    engine::Handle<ListVFXController> _confetti;
    engine::Handle<ListVFXController> _openBoxVFX;
    engine::Handle<ListVFXController> _lightray;
    engine::Handle<ListVFXController> _star;

    engine::Asset<engine::Sprite> _defaultGiftIconSprite;
    /// The row of the level that was won; may be null.
    engine::Asset<LevelItem> _myData;
    engine::Tween _giftMoveTween;
    engine::Tween _blendShapeTween;
    engine::Tween _giftIconRevealTween;
    engine::Tween _completeDelayTween;

    ENGINE_FIELDS(GiftLevelController, Component, _skinnedMeshRenderer, _myCanvas, _giftIcon, _shadow, _confetti,
                  _openBoxVFX, _lightray, _star)
};

} // namespace peelbox

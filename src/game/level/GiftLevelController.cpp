/*
 * Plays the gift box's reward scene after a win. ShowGiftLevel resets the box, picks the picture
 * and starts the move; the end of each tween then starts the next stage: the lid opens, the
 * picture pops out, and after a short linger the caller's completion runs. The tweens kept in
 * members carry this chain, so killing the one in progress ends the scene without the completion.
 * The same reset serves the first wake and each later showing.
 */
#include "game/level/GiftLevelController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/feedback/Feedback.h"
#include "game/framework/widgets/ListVFXController.h"
#include "game/level/GameManager.h"
#include "game/level/Showing.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(GiftLevelController);

namespace {

constexpr Vec3 ShownPosition{0, -1.1f, 0.16f};
constexpr Vec3 ShownAngles{-20, -32, 12};
constexpr float ShownScale = 0.6f;
constexpr Vec3 CanvasPosition{0, 2.2f, 0};
constexpr float WaitingPictureScale = 0.75f;
constexpr float PoppingPictureScale = 0.65f;

constexpr float WaitSeconds = 1;
constexpr float MoveSeconds = 0.5f;
constexpr float ScaleSeconds = 0.35f;
constexpr float LidSeconds = 0.3f;
constexpr float PopSeconds = 0.28f;
constexpr float LingerSeconds = 0.45f;

// Prefers the singleton and searches the scene, inactive nodes included, only when there is none.
// The result may still be null, and the caller then uses a zoom of 1.
const GameManager* ResolveGameManager() {
    if (const GameManager* game = GameManager::TryGetInstance())
        return game;
    const GameManager* found = FindInScene<GameManager>(Inactive::Include);
    if (found)
        LogInfo("[GiftLevelController.ResolveGameManager] Fallback resolved GameManager: {}", found->Name());
    return found;
}

// Takes the first row with this level number. Null means no data manager or no such row, and both
// lead to the default picture.
Asset<LevelItem> FindLevelRow(int level) {
    const DataManager* data = DataManager::TryGetInstance();
    if (!data) {
        LogWarning("[GiftLevelController.ShowGiftLevel] DataManager is null, reward icon lookup skipped for level={}",
                   level);
        return nullptr;
    }
    for (const Asset<LevelItem>& row : data->LevelList()) {
        if (row->level == level)
            return row;
    }
    return nullptr;
}

void Play(ListVFXController* effect, bool isLoop = false) {
    if (effect)
        effect->Play(nullptr, isLoop);
}

} // namespace

void GiftLevelController::OnWake() {
    // Remembers the authored picture before ChoosePicture can replace it, so that a level without
    // its own does not show the one from an earlier level.
    if (_giftIcon)
        _defaultGiftIconSprite = _giftIcon->GetSprite();
    if (_myCanvas)
        _myCanvas->SetWorldCamera(Camera::Main());
    SetShown(_myCanvas, false);
    CloseBox();
}

void GiftLevelController::OnDisable() {
    StopGiftTweens();
    StopGiftVfx();
}

void GiftLevelController::ShowGiftLevel(int level, Action completedAct) {
    LogInfo("[GiftLevelController.ShowGiftLevel] level={}, object={}", level, Name());
    // Ends an earlier showing first, so that its remaining stages and its completion cannot run
    // into this one.
    CloseBox();
    ChoosePicture(level);
    PosePicture(0, WaitingPictureScale);
    if (_myCanvas)
        _myCanvas->GetNode().SetLocalPosition(CanvasPosition);
    GetNode().SetActive(true);
    SetShown(_myCanvas, true);
    ComeForward(std::move(completedAct));
}

void GiftLevelController::CloseBox() {
    StopGiftTweens();
    StopGiftVfx();
    SetShown(_shadow, false);
    if (_skinnedMeshRenderer)
        _skinnedMeshRenderer->SetBlendShapeWeight(0);
    SetShown(_skinnedMeshRenderer, true);
}

void GiftLevelController::ChoosePicture(int level) {
    // Looked up even without an icon to draw on, because the reveal logs whether a row was found.
    _myData = FindLevelRow(level);
    if (!_giftIcon)
        return;
    Asset<Sprite> picture = _myData ? _myData->unlockedCollectionIcon.Load() : nullptr;
    if (!picture) {
        LogWarning("[GiftLevelController.ShowGiftLevel] Reward sprite missing, fallback to default sprite for level={}",
                   level);
        picture = _defaultGiftIconSprite;
    }
    // If the default is missing too, the icon keeps whatever picture it has.
    if (picture)
        _giftIcon->SetSprite(std::move(picture));
}

void GiftLevelController::PosePicture(float alpha, float scale) {
    if (!_giftIcon)
        return;
    // A pop still running from an earlier showing would otherwise go on changing the scale set
    // below.
    KillTweens(&_giftIcon->GetNode());
    _giftIcon->SetColor(White.WithAlpha(alpha));
    _giftIcon->GetNode().SetLocalScale(scale);
}

void GiftLevelController::ComeForward(Action completedAct) {
    const GameManager* game = ResolveGameManager();
    // Scales the box along with the camera's zoom, so a factor of 1.5 gives a final scale of 0.6 *
    // 1.5 = 0.9.
    const float zoom = game ? game->GetMulGOFollowCamera() : 1;
    const auto later = [](const Tween& tween) {
        return tween.SetDelay(WaitSeconds).SetEase(Ease::Linear).SetUnscaled();
    };

    Node& box = GetNode();
    // Only the move is kept in a member, so the turn and scale of an earlier showing are cleared
    // here by their node.
    KillTweens(&box);
    later(TweenRotation(this, box, FromEuler(ShownAngles), MoveSeconds));
    later(TweenScale(this, box, ShownScale * zoom, ScaleSeconds));
    // The completion hangs on the move because nothing outlasts it: move and turn end at 1 + 0.5 =
    // 1.5 seconds, the scale already at 1.35.
    _giftMoveTween = later(TweenPosition(this, box, ShownPosition, MoveSeconds));
    _giftMoveTween.OnComplete([this, completedAct = std::move(completedAct)] { PlayOpenGiftSequence(completedAct); });
}

// Runs when the box has arrived. With a lid to open, the caller's completion comes 1.5 + 0.3 +
// 0.45 = 2.25 seconds after ShowGiftLevel, and without one after 1.95.
void GiftLevelController::PlayOpenGiftSequence(Action completedAct) {
    LogInfo("[GiftLevelController.PlayOpenGiftSequence] object={}", Name());
    PlaySound("sfx_gift_level");
    SetShown(_shadow, true);
    Play(_lightray, /*isLoop=*/true);
    Play(_openBoxVFX);
    PosePicture(0, PoppingPictureScale);

    const auto reveal = [this, completedAct = std::move(completedAct)] {
        RevealGiftIconAndRewardVfx();
        // The linger starts together with the pop, which takes 0.28 of its 0.45 seconds, so the
        // picture rests at full size for about 0.17 seconds.
        _completeDelayTween = TweenDelay(this, LingerSeconds, completedAct).SetUnscaled();
    };
    MeshRenderer* box = _skinnedMeshRenderer;
    // A box that cannot open skips straight to the reveal, so the completion is still reached.
    if (!box || !box->GetMesh() || !box->GetMesh()->HasBlendShape()) {
        reveal();
        return;
    }
    _blendShapeTween = TweenProperty(this, *box, &MeshRenderer::BlendShapeWeight, &MeshRenderer::SetBlendShapeWeight,
                                     MeshRenderer::FullBlendWeight, LidSeconds);
    _blendShapeTween.SetEase(Ease::OutQuad).SetUnscaled().OnComplete(reveal);
}

void GiftLevelController::RevealGiftIconAndRewardVfx() {
    LogInfo("[GiftLevelController.RevealGiftIconAndRewardVfx] object={}, hasRewardData={}", Name(),
            BoolText(_myData != nullptr));
    // Makes the picture opaque at 0.65 of its size, from where the pop grows it to 1; OutBack
    // overshoots slightly before settling.
    PosePicture(1, PoppingPictureScale);
    if (_giftIcon)
        _giftIconRevealTween =
            TweenScale(this, _giftIcon->GetNode(), 1, PopSeconds).SetEase(Ease::OutBack).SetUnscaled();
    Play(_star);
    Play(_confetti);
}

void GiftLevelController::StopGiftTweens() {
    _giftMoveTween.Kill();
    StopBlendShape();
}

// Once the box is opening, this also drops the caller's completion, which is reached only through
// the lid tween and then the linger tween.
void GiftLevelController::StopBlendShape() {
    _blendShapeTween.Kill();
    _completeDelayTween.Kill();
    _giftIconRevealTween.Kill();
}

void GiftLevelController::StopGiftVfx() {
    for (ListVFXController* effect : {_confetti, _openBoxVFX, _lightray, _star}) {
        if (effect)
            effect->StopAndHide();
    }
}

} // namespace peelbox

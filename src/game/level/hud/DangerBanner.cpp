/*
 * Plays the warning banner as one routine: the border blinks, the icon and the word pop up,
 * everything fades, and the completion runs last. InitDanger comes before ShowDanger, because the
 * difficulty it stores decides whether Play shows anything. HideDanger is the shared reset, called
 * before dressing and at the end of the routine, and it returns the images and the mask to the
 * state from which Play starts.
 */
#include "game/level/hud/DangerBanner.h"

#include "engine/assets/Registration.h"
#include "engine/scene/World.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "game/feedback/Feedback.h"
#include "game/level/ScreenFit.h"
#include "game/level/Showing.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(DangerBanner);

namespace {

/// The mask reaches this far beyond its rectangle.
constexpr float Overhang = -150;
constexpr float PauseAfterBanner = 0.25f;

void Dress(Image* image, const Asset<Sprite>& sprite) {
    if (image)
        image->SetSprite(sprite);
}

void Pose(Image* image, float alpha, std::optional<float> scale = {}) {
    if (!image)
        return;
    // Fades run on the image and scaling on its node, so both are cleared; a tween left running
    // would overwrite the pose set below.
    KillTweens(image);
    KillTweens(&image->GetNode());
    image->SetAlpha(alpha);
    if (scale)
        image->GetNode().SetLocalScale(*scale);
}

Insets RestingInsets() {
    // 1 for a screen with the proportions of the reference, 2 for one twice as tall for its width.
    const float tallness = ScreenSize().y / ScreenSize().x / (ReferenceUiSize.y / ReferenceUiSize.x);
    return {.top = tallness >= 1 ? Overhang : Overhang * ReferenceUiSize.x / tallness, .right = Overhang};
}

} // namespace

void DangerBanner::InitDanger(LoopDifficulty difficulty) {
    HideDanger();
    _difficulty = difficulty;
    if (difficulty == LoopDifficulty::Normal)
        return;
    const bool isHard = difficulty == LoopDifficulty::Hard;
    Dress(_dangerImg, isHard ? _dangerHardSpr : _dangerSuperHardSpr);
    Dress(_dangerIconImg, isHard ? _dangerHardIconSpr : _dangerSuperHardIconSpr);
    Dress(_dangerTextImg, isHard ? _dangerHardTextSpr : _dangerSuperHardTextSpr);
    Dress(_dangerBorderImg, isHard ? _dangerHardBorderSpr : _dangerSuperHardBorderSpr);
}

void DangerBanner::ShowDanger(Action actionOnComplete) {
    // The completion handed to a banner still in progress is not called.
    _playing.Stop();
    _playing = StartRoutine(Play(std::move(actionOnComplete)));
}

Routine DangerBanner::Play(Action actionOnComplete) {
    const bool isDangerous = _difficulty != LoopDifficulty::Normal;
    if (isDangerous)
        PlaySound("sfx_danger_level");
    // Without a border image a dangerous level gets the sound and then completes without waiting.
    if (isDangerous && _dangerBorderImg) {
        SetShown(ParentOf(_dangerBorderImg), true);
        OpenMask();
        // Each loop is one fade, so 3 loops run 0 to 1, back to 0 and to 1 again. An even number
        // leaves the border dark before the icon appears.
        co_await Fade(_dangerBorderImg, 1, _highlightBorderDuration).SetLoops(_numberLoops, LoopType::Yoyo).Ended();

        PopUp(_dangerIconImg, _delayShowDangerIcon);
        PopUp(_dangerTextImg, _delayShowDangerText);
        for (Image* image : {_dangerImg, _dangerIconImg, _dangerTextImg})
            Fade(image, 0, _hideDangerDuration).SetDelay(_existDangerDuration);
        // The border shares its delay and duration with the three fades above, so waiting for it
        // covers them too.
        co_await Fade(_dangerBorderImg, 0, _hideDangerDuration).SetDelay(_existDangerDuration).Ended();

        co_await Seconds(PauseAfterBanner);
        HideDanger();
    }
    if (actionOnComplete)
        actionOnComplete();
}

void DangerBanner::OpenMask() {
    if (!_dangerMask)
        return;
    _dangerTween =
        TweenValue(_dangerMask, _dangerMask->Inset().right, Overhang, _fadeDangerDuration,
                   [mask = _dangerMask](float right) { mask->SetInset({.left = Overhang, .right = right}); });
    _dangerTween.SetEase(Ease::Linear);
}

void DangerBanner::PopUp(Image* image, float delay) {
    if (!image)
        return;
    // This ease replaces the linear one that Fade sets.
    Fade(image, 1, _fadeDangerIconDuration).SetEase(Ease::OutBack).SetDelay(delay);
    TweenScale(this, image->GetNode(), _endScale, _showDangerDuration).SetEase(Ease::OutBack).SetDelay(delay);
}

Tween DangerBanner::Fade(Image* image, float alpha, float seconds) {
    if (!image)
        return {};
    return TweenProperty(this, *image, &Image::Alpha, &Image::SetAlpha, alpha, seconds).SetEase(Ease::Linear);
}

void DangerBanner::HideDanger() {
    SetShown(ParentOf(_dangerBorderImg), false);
    _playing.Stop();
    _dangerTween.Kill();
    // Play only ever fades this image out, so it has to rest at full alpha, unlike the other
    // three.
    Pose(_dangerImg, 1);
    Pose(_dangerIconImg, 0, _startScale);
    Pose(_dangerTextImg, 0, _startTextScale);
    Pose(_dangerBorderImg, 0);
    if (_dangerMask)
        _dangerMask->SetInset(RestingInsets());
}

} // namespace peelbox

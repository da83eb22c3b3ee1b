/*
 * Moves the curtain by tweens whose callbacks chain the steps: the left flap's end starts the
 * stamp and runs `onComplete`, and the end of the slide hides the curtain and resets it. One flag,
 * shared by all curtains, is set in `Transition` and cleared when the slide ends or a curtain
 * wakes; until then another `Transition` does nothing. After `Transition` the curtain stays closed
 * until `EndTransition` is called.
 */
#include "game/framework/scenes/SceneTransitionController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "game/framework/widgets/UiTweens.h"
#include "game/services/ads/MediationManager.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(SceneTransitionController);

namespace {

constexpr Vec2 ReferenceSize{1080, 1920};

/// Shared by all curtains.
struct TransitionState {
    bool isRunning = false;
};

void PlaceAtOnce(RectTransform* rect, Vec2 position) {
    if (!rect)
        return;
    // A tween still running would carry the rect off again.
    KillTweens(&rect->GetNode());
    rect->SetAnchoredPosition(position);
}

} // namespace

void SceneTransitionController::Transition(Action onComplete) {
    if (IsTransition())
        return;
    if (MediationManager* adverts = MediationManager::Instance())
        adverts->HideBanner();
    // The first activation wakes the curtain, which clears the flag.
    GetNode().SetActive(true);
    Service<TransitionState>().isRunning = true;
    Init();
    TweenAnchoredPosition(this, *_rightRect, _rightShowPos, _closeRightDuration).SetEase(Ease::InOutSine);
    // Only this flap reports the end, whatever the right one still does: a delay of 0.1 and a
    // duration of 0.4 run `onComplete` after 0.5 seconds, just as the stamp starts.
    TweenAnchoredPosition(this, *_leftRect, _leftShowPos, _closeLeftDuration)
        .SetDelay(_delayLeftCloseDuration)
        .SetEase(Ease::InOutSine)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            StampLogo();
            CallIfSet(onComplete);
        });
}

void SceneTransitionController::EndTransition() {
    TweenAnchoredPosition(this, *_contentRect, {0, -_height}, _hideDuration)
        .SetDelay(_existDuration)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] {
            Service<TransitionState>().isRunning = false;
            GetNode().SetActive(false);
            Init();
        });
}

bool SceneTransitionController::IsTransition() {
    return Service<TransitionState>().isRunning;
}

void SceneTransitionController::OnWake() {
    Service<TransitionState>().isRunning = false;
    MultiScreen();
    Init();
}

void SceneTransitionController::OnStart() {
    if (_autoPlayOnStart)
        Transition();
}

void SceneTransitionController::MultiScreen() {
    // On 1080 by 2400 `tallness` is 1.25: the closed positions grow by 1.25 and the slide is 2400
    // long. On 1536 by 2048 it is 0.75: the open positions grow by 1 / 0.75, about 1.33, and the
    // slide stays 1920. The values are scaled in place, so this may run only once for each
    // curtain.
    const float tallness = ScreenSize().y / ScreenSize().x / ReferenceSize.y * ReferenceSize.x;
    const float growth = tallness < 1 ? 1 / tallness : tallness;
    if (_logoRect) {
        _logoRect->SetAnchoredPosition(_logoRect->AnchoredPosition() * growth);
        _logoRect->SetSizeDelta(_logoRect->SizeDelta() * growth);
    }
    (tallness < 1 ? _leftHidePos : _leftShowPos) *= growth;
    (tallness < 1 ? _rightHidePos : _rightShowPos) *= growth;
    _height = ReferenceSize.y * std::max(tallness, 1.0f);
}

void SceneTransitionController::Init() {
    PlaceAtOnce(_contentRect, Vec2(0));
    PlaceAtOnce(_leftRect, _leftHidePos);
    PlaceAtOnce(_rightRect, _rightHidePos);
    if (!_logoRect)
        return;
    Node& logo = _logoRect->GetNode();
    KillTweens(&logo);
    logo.SetLocalScale(_startScale);
    if (auto* image = logo.Get<Image>()) {
        // The fade runs on the image and not on its node, so it is stopped apart.
        KillTweens(image);
        image->SetAlpha(0);
    }
}

void SceneTransitionController::StampLogo() {
    if (!_logoRect)
        return;
    Node& logo = _logoRect->GetNode();
    if (auto* image = logo.Get<Image>())
        TweenAlpha(this, *image, 1, _fadeShowDuration).SetDelay(_delayShowLogoDuration).SetEase(Ease::InOutSine);
    TweenScale(this, logo, _endScale, _scaleShowDuration).SetDelay(_delayShowLogoDuration).SetEase(_stampEase);
}

} // namespace peelbox

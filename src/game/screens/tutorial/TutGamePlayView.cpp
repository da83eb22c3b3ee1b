#include "game/screens/tutorial/TutGamePlayView.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Registration.h"
#include "engine/device/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/framework/DelayedCalls.h"
#include "game/level/GameManager.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/screens/ScreenPlacement.h"
#include "game/screens/tutorial/TutGamePlayController.h"
#include "game/services/analytics/DataBucket.h"

namespace peelbox {
namespace {

constexpr std::string_view TapText = "点击相同颜色来收集胶带！";
constexpr std::string_view HoldText = "按住盒子以移除胶带！";
constexpr std::string_view SwipeText = "滑动以旋转盒子！";
constexpr std::string_view ClosingText = "太棒了！清理所有胶带！";

constexpr float Step2StartDelay = 0.2f;
constexpr float Step3StartDelay = 0.2f;
constexpr float ClosingSeconds = 5;
/// Degrees in one frame.
constexpr float SwipeTutorialThreshold = 2;
/// Among the anchor's positions, after those of the taps.
constexpr int HoldPosition = 3;

bool IsGameplayTutorialCompleted() {
    return engine::Store().GetInt(TutGamePlayView::GameplayTutorialPrefKey) != 0;
}

bool IsPrimaryPointerDownThisFrame() {
    const std::span<const engine::Finger> fingers = engine::GetInput().Fingers();
    return !fingers.empty() && fingers.front().pressed;
}

ModelPartHighlighter* FindHighlighter() {
    const GameManager* level = GameManager::TryGetInstance();
    return level ? level->GetModelPartHighlighter() : nullptr;
}

void SetHighlightLocked(bool isLocked) {
    CustomTouchController* touch = CustomTouchController::TryGetInstance();
    if (!touch)
        return;
    touch->SetLockHighLight(isLocked);
    if (isLocked && touch->PartHighlighter())
        touch->PartHighlighter()->OnTouchUp();
}

void SetRotateAndZoomLocked(bool isLocked) {
    if (CustomTouchController* touch = CustomTouchController::TryGetInstance())
        touch->SetRotateAndZoomLocked(isLocked);
}

void Report(ETutorialActionName action) {
    DataBucket::Instance().TutorialStage(ETutorialName::FirstOpen, action, ID::Broom, false);
}

} // namespace

ENGINE_COMPONENT(TutGamePlayView);

void TutGamePlayView::Init(TutGamePlayController& controller) {
    HideAll();
    _isTutorial = !IsGameplayTutorialCompleted();
    SetHighlightLocked(_isTutorial);
    SetRotateAndZoomLocked(_isTutorial);
    if (!_isTutorial)
        return;
    _controller = &controller;
    _step = TutorialStep::FirstTap;
    _hand->SetActive(true);
    PlacePointer();
    ShowNotify(TapText);
    Report(ETutorialActionName::Start);
}

bool TutGamePlayView::CheckClickTapeValid(const engine::Node* tape) const {
    if (!_isTutorial || _step > TutorialStep::Hold || IsGameplayTutorialCompleted())
        return true;
    return tape && _controller && tape == _controller->AllowedTape(static_cast<int>(_step));
}

void TutGamePlayView::DoneStep1() {
    if (IsAt(TutorialStep::FirstTap)) {
        _step = TutorialStep::SecondTap;
        Report(ETutorialActionName::Tap1);
    } else if (IsAt(TutorialStep::SecondTap)) {
        _step = TutorialStep::ThirdTap;
        Report(ETutorialActionName::Tap2);
    } else if (IsAt(TutorialStep::ThirdTap)) {
        _step = TutorialStep::TapsDone;
        Report(ETutorialActionName::Tap3);
        _hand->SetActive(false);
        HideNotify();
    }
}

void TutGamePlayView::StartStep2() {
    if (_isTutorial)
        StartRoutine(Step2Process());
}

void TutGamePlayView::NotifyRotationGesture(engine::Vec2 screenDelta) {
    if (glm::length(screenDelta) >= SwipeTutorialThreshold)
        DoneStep3();
}

void TutGamePlayView::OnWake() {
    Singleton::OnWake();
    _holdSke->EventRaised().Connect(this, &TutGamePlayView::OnHoldEvent);
}

void TutGamePlayView::OnUpdate() {
    if (!IsPrimaryPointerDownThisFrame())
        return;
    if (IsAt(TutorialStep::Hold))
        DoneStep2();
    else
        DoneStep3();
}

void TutGamePlayView::OnLateUpdate() {
    // The model is centred anew when a carton falls, and the window can change its shape.
    if (_isTutorial)
        PlacePointer();
}

engine::Routine TutGamePlayView::Step2Process() {
    co_await engine::Seconds(Step2StartDelay);
    if (!IsAt(TutorialStep::TapsDone))
        co_return;
    _step = TutorialStep::Hold;
    _currentHighlight = _controller ? _controller->HeldPart() : nullptr;
    _hold->SetActive(true);
    ShowNotify(HoldText);
}

void TutGamePlayView::OnHoldEvent(const std::string& name) const {
    ModelPartHighlighter* highlighter = FindHighlighter();
    if (highlighter && name == "Hold_Start" && _currentHighlight)
        highlighter->HighlightPart(_currentHighlight);
    else if (highlighter && name == "Hold_End")
        highlighter->UnhighlightCurrentPart();
}

void TutGamePlayView::DoneStep2() {
    if (ModelPartHighlighter* highlighter = FindHighlighter())
        highlighter->UnhighlightCurrentPart();
    Report(ETutorialActionName::Hold);
    _hold->SetActive(false);
    HideNotify();
    _step = TutorialStep::HoldDone;
    DelayRealTimeCall(this, Step3StartDelay, [this] { StartStep3(); });
}

void TutGamePlayView::StartStep3() {
    _animRotate->SetActive(true);
    ShowNotify(SwipeText, [this] {
        _step = TutorialStep::Swipe;
        SetRotateAndZoomLocked(false);
    });
}

void TutGamePlayView::DoneStep3() {
    if (!IsAt(TutorialStep::Swipe))
        return;
    Report(ETutorialActionName::Swipe);
    _animRotate->SetActive(false);
    _step = TutorialStep::Closing;
    HideNotify([this] { ShowNotify(ClosingText, [this] { StartRoutine(FinishTut()); }); });
}

engine::Routine TutGamePlayView::FinishTut() {
    co_await engine::Seconds(ClosingSeconds);
    _isTutorial = false;
    _step = TutorialStep::Finished;
    _currentHighlight = nullptr;
    SetHighlightLocked(false);
    SetRotateAndZoomLocked(false);
    HideNotify();

    engine::Store().SetInt(GameplayTutorialPrefKey, 1);
    engine::Store().Flush();
    UserInfo::Instance().Tutorial().isDoneTutorial = true;
    DataPersistenceManager::SaveIfPresent();
    Report(ETutorialActionName::Finish);
}

void TutGamePlayView::HideAll() {
    // Nothing of an earlier run may move this one on.
    StopAllRoutines();
    engine::KillTweens(_notify);
    _notify->SetAlpha(0);
    for (engine::Node* node : {_hand.Get(), _hold.Get(), _animRotate.Get(), &_notify->GetNode()})
        node->SetActive(false);
}

void TutGamePlayView::PlacePointer() const {
    if (!_controller)
        return;
    if (_step <= TutorialStep::ThirdTap)
        PlaceOver(*_hand, _controller->ClickPosition(static_cast<int>(_step)), engine::Camera::Main());
    else if (_step == TutorialStep::Hold)
        PlaceOver(*_hold, _controller->ClickPosition(HoldPosition), engine::Camera::Main());
}

void TutGamePlayView::ShowNotify(std::string_view text, engine::Action onComplete) {
    engine::RectTransform& strip = engine::RectOf(_notify->GetNode());
    engine::KillTweens(&strip);
    engine::KillTweens(_notify);
    _lbNotify->SetText(text);
    _notify->GetNode().SetActive(true);
    _notify->SetAlpha(0);
    strip.SetAnchoredPosition(_startPos);
    TweenAnchoredPosition(this, strip, _endPos, _moveInDuration).SetEase(engine::Ease::Linear);
    TweenAlpha(this, *_notify, 1, _fadeInDuration).SetEase(_fadeEase).OnComplete(std::move(onComplete));
}

void TutGamePlayView::HideNotify(engine::Action onComplete) {
    engine::KillTweens(_notify);
    TweenAlpha(this, *_notify, 0, _fadeOutDuration).OnComplete(std::move(onComplete));
}

} // namespace peelbox

/*
 * Runs the first level's tutorial as a state machine on `_index`. Init locks highlighting and
 * rotation and starts at the first tap; DoneStep1 then moves through the taps as tapes are tapped.
 * A finished peel leads, after a short wait, to the hold lesson, which a press ends. From there
 * the instruction strip sets the pace: the swipe lesson opens when its text has faded in, and the
 * closing text starts the timer that ends in FinishTut, where the locks are released and
 * completion is saved.
 */
#include "game/screens/tutorial/TutGamePlayView.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Registration.h"
#include "engine/device/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/framework/DelayedCalls.h"
#include "game/level/GameManager.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/ScreenPlacement.h"
#include "game/screens/tutorial/TutGamePlayController.h"
#include "game/services/analytics/DataBucket.h"

namespace peelbox {
namespace {

constexpr float Step2StartDelay = 0.2f;
constexpr float Step3StartDelay = 0.2f;
// Counted from the end of the closing text's fade-in, not from the swipe.
constexpr float ClosingSeconds = 5;
/// Degrees in one frame.
constexpr float SwipeTutorialThreshold = 2;
/// Among the anchor's positions, after those of the taps.
constexpr int HoldPosition = 3;

// The second and third taps need no text of their own, because the strip shown for the first stays
// up until the third is done.
std::string_view GetTutorialNotifyText(TutorialStep lesson) {
    switch (lesson) {
    case TutorialStep::FirstTap: return "点击相同颜色来收集胶带！";
    case TutorialStep::Hold: return "按住盒子以移除胶带！";
    case TutorialStep::Swipe: return "滑动以旋转盒子！";
    case TutorialStep::Closing: return "太棒了！清理所有胶带！";
    default: return "";
    }
}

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
    // Both locks are set for either answer, so a player who has already finished gets them
    // released here.
    SetHighlightLocked(_isTutorial);
    SetRotateAndZoomLocked(_isTutorial);
    if (!_isTutorial)
        return;
    // Must be set before PlacePointer, which does nothing without a controller.
    _controller = &controller;
    _index = TutorialStep::FirstTap;
    SetShown(_hand, true);
    PlacePointer();
    ShowNotify(TutorialStep::FirstTap);
    Report(ETutorialActionName::Start);
}

// The step number is the index into the controller's tapes. With three tapes listed, steps 3
// (TapsDone) and 4 (Hold) get null back, which no real tape equals, so taps are refused until the
// hold is done.
bool TutGamePlayView::CheckClickTapeValid(const engine::Node* tape) const {
    if (!_isTutorial || _index > TutorialStep::Hold || IsGameplayTutorialCompleted())
        return true;
    return tape && _controller && tape == _controller->AllowedTape(static_cast<int>(_index));
}

// A call moves on by one step at most: at SecondTap it goes to ThirdTap and stops there. In steps
// other than the taps it does nothing.
void TutGamePlayView::DoneStep1() {
    if (IsAt(TutorialStep::FirstTap)) {
        _index = TutorialStep::SecondTap;
        Report(ETutorialActionName::Tap1);
    } else if (IsAt(TutorialStep::SecondTap)) {
        _index = TutorialStep::ThirdTap;
        Report(ETutorialActionName::Tap2);
    } else if (IsAt(TutorialStep::ThirdTap)) {
        _index = TutorialStep::TapsDone;
        Report(ETutorialActionName::Tap3);
        SetShown(_hand, false);
        HideNotify();
    }
}

void TutGamePlayView::StartStep2() {
    if (_isTutorial)
        StartRoutine(Step2Process());
}

// The length takes both axes together: a delta of (1.5, 1.5) measures about 2.12 and counts, while
// (1, 1) measures about 1.41 and does not.
void TutGamePlayView::NotifyRotationGesture(engine::Vec2 screenDelta) {
    if (glm::length(screenDelta) >= SwipeTutorialThreshold)
        DoneStep3();
}

void TutGamePlayView::OnWake() {
    Singleton::OnWake();
    if (_holdSke)
        _holdSke->EventRaised().Connect(this, &TutGamePlayView::OnHoldEvent);
}

void TutGamePlayView::OnUpdate() {
    if (!IsPrimaryPointerDownThisFrame())
        return;
    // The hold lesson ends when the press lands; how long it lasts is not measured.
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
    // Peels of the earlier tapes start this routine too, and end here because the taps are not
    // done yet. Once one routine has moved on to Hold, others still waiting also drop out.
    if (!IsAt(TutorialStep::TapsDone))
        co_return;
    _index = TutorialStep::Hold;
    _currentHighlight = _controller ? _controller->HeldPart() : nullptr;
    SetShown(_hold, true);
    ShowNotify(TutorialStep::Hold);
}

// The clip's events light and unlight the carton in time with the hand. `_currentHighlight` is
// null when the level has no such part, and then nothing is lit.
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
    SetShown(_hold, false);
    HideNotify();
    // Leaves Hold in the same call, so another press during the delay cannot finish the lesson
    // twice. Nor can it finish the swipe, which has not begun.
    _index = TutorialStep::HoldDone;
    DelayRealTimeCall(this, Step3StartDelay, [this] { StartStep3(); });
}

void TutGamePlayView::StartStep3() {
    SetShown(_animRotate, true);
    // The step becomes Swipe when the fade-in completes. Until then the model stays locked and a
    // gesture does not count, so a strip fade that is cut short would leave the tutorial at
    // HoldDone.
    ShowNotify(TutorialStep::Swipe, [this] {
        _index = TutorialStep::Swipe;
        SetRotateAndZoomLocked(false);
    });
}

void TutGamePlayView::DoneStep3() {
    if (!IsAt(TutorialStep::Swipe))
        return;
    Report(ETutorialActionName::Swipe);
    SetShown(_animRotate, false);
    // Set before the fades begin, so a further swipe fails the check above and cannot start the
    // chain again.
    _index = TutorialStep::Closing;
    HideNotify([this] { ShowNotify(TutorialStep::Closing, [this] { StartRoutine(FinishTut()); }); });
}

// Completion is written after the wait, so leaving the game during the closing text means that the
// tutorial starts over next time. Init looks at the stored key, not at the flag in the profile.
engine::Routine TutGamePlayView::FinishTut() {
    co_await engine::Seconds(ClosingSeconds);
    _isTutorial = false;
    _index = TutorialStep::Finished;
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
    for (engine::Node* node : {_hand, _hold, _animRotate})
        SetShown(node, false);
    if (!_notify)
        return;
    // A fade still running would overwrite the alpha set next.
    engine::KillTweens(_notify);
    _notify->SetAlpha(0);
    _notify->GetNode().SetActive(false);
}

void TutGamePlayView::PlacePointer() const {
    if (!_controller)
        return;
    // Steps 0 to 2 double as position indices. Hold is step 4 but uses position 3, since TapsDone,
    // in between, has no position.
    if (_index <= TutorialStep::ThirdTap)
        SetRectTransformFromWorld(_controller->ClickPosition(static_cast<int>(_index)), _hand, engine::Camera::Main());
    else if (_index == TutorialStep::Hold)
        SetRectTransformFromWorld(_controller->ClickPosition(HoldPosition), _hold, engine::Camera::Main());
}

// The slide runs on the strip's transform and the fade on its canvas group, so both are stopped
// before a new start. `onComplete` belongs to the fade: with a longer slide, the next lesson opens
// while the strip is still moving.
void TutGamePlayView::ShowNotify(TutorialStep lesson, engine::Action onComplete) {
    if (!_notify)
        return;
    engine::RectTransform& strip = engine::RectOf(_notify->GetNode());
    engine::KillTweens(&strip);
    engine::KillTweens(_notify);
    ShowText(_lbNotify, GetTutorialNotifyText(lesson));
    _notify->GetNode().SetActive(true);
    _notify->SetAlpha(0);
    strip.SetAnchoredPosition(_startPos);
    TweenAnchoredPosition(this, strip, _endPos, _moveInDuration).SetEase(engine::Ease::Linear);
    TweenAlpha(this, *_notify, 1, _fadeInDuration).SetEase(_fadeEase).OnComplete(std::move(onComplete));
}

// The strip stays active at zero alpha; HideAll is what deactivates it.
void TutGamePlayView::HideNotify(engine::Action onComplete) {
    if (!_notify)
        return;
    engine::KillTweens(_notify);
    TweenAlpha(this, *_notify, 0, _fadeOutDuration).OnComplete(std::move(onComplete));
}

} // namespace peelbox

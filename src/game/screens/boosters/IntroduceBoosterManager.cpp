/*
 * Picks the first booster that this level should introduce and leads the player through it: a
 * popup, and then, if a use is to be forced, a dark screen with a spotlight and a hand at its
 * button. `CheckIntroduce` starts this and keeps the caller's callback; the fade, the zoom and the
 * hand follow one another as each tween completes. `HideTutorialInBooster` is the common way out,
 * both after the popup and after `UIBooster` reports a use. It unlocks the level and runs the
 * callback, and `_isInTutorial` keeps it from ending the same introduction twice.
 */
#include "game/screens/boosters/IntroduceBoosterManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"
#include "engine/render/Camera.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/sheets/Rows.h"
#include "game/framework/Core.h"
#include "game/framework/Events.h"
#include "game/level/GameManager.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/ScreenPlacement.h"
#include "game/screens/boosters/IntroduceBoosterController.h"
#include "game/screens/notices/SimpleNotify.h"
#include "game/services/ads/MediationManager.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/remote/QMData.h"
#include "game/trays/ColorTraySystem.h"

#include <algorithm>

namespace peelbox {
namespace {

constexpr std::string_view BoosterTapAnimationName = "Tap";
/// At this scale the spotlight is wider than any screen.
constexpr float OpenSpotlightScale = 20;
constexpr float SmallestQueueSpotlightScale = 0.68f;
/// In canvas units.
constexpr float QueueSpotlightDrop = 8;
constexpr float HandScale = 0.6f;

/// How many times taller than 9:16 the screen is, and at least 1. The overlay has grown by as much.
float Tallness() {
    // A 1080 x 2400 screen gives 1.25, and one wider than 9:16 stays at 1.
    return std::max(ScreenTallness(), 1.0f);
}

bool CanActNow(ID booster) {
    GameManager* level = GameManager::TryGetInstance();
    const ColorTraySystem* trays = level ? level->GetColorTraySystem() : nullptr;
    if (!trays || !trays->CanUseUI())
        return false;
    if (booster == ID::Hammer)
        return trays->CanUseBoosterHammer();
    // Whatever is neither the hammer nor the broom is judged by the scissors' test.
    return booster == ID::Broom ? trays->CanUseBoosterBroom() : trays->CanUseBoosterScissors();
}

// The answer depends on the profile and on the trays at this moment, so it is asked afresh at each
// stage and not stored.
bool IsForcedUseDue(ID booster) {
    const UserInfo& profile = UserInfo::Instance();
    // Only a use ends it, so a booster that has nothing to act on, such as the broom over an empty queue, is let off.
    return QMData::GetBoolData("force_booster_use") && profile.CheckHasClaimedBooster(booster) &&
           !profile.CheckHasUsedBooster(booster) && CanActNow(booster);
}

// Covers both ways to play: touches on the model, and the UI through two events. On unlocking, the
// booster named in the second event no longer matters to `UIBooster`.
void LockLevel(bool isLock) {
    if (GameManager* level = GameManager::TryGetInstance())
        level->SetLockedTouch(isLock);
    engine::Bus().Publish(EvLockGamePlayUiForIntroBooster{.isLock = isLock});
    // Coins have no button, so no booster can be pressed yet.
    engine::Bus().Publish(EvLockUiInBoosterTutorial{.isLock = isLock, .booster = ID::Coin});
}

ETutorialName TutorialOf(ID booster) {
    switch (booster) {
    case ID::Hammer: return ETutorialName::UnlockBoosterHammer;
    case ID::Scissor: return ETutorialName::UnlockBoosterScissors;
    case ID::Broom: return ETutorialName::UnlockBoosterBroom;
    default: return ETutorialName::FirstOpen;
    }
}

void Report(ID booster, ETutorialActionName action) {
    DataBucket::Instance().TutorialStage(TutorialOf(booster), action, booster, true);
}

} // namespace

ENGINE_COMPONENT(IntroduceBoosterManager);

void IntroduceBoosterManager::CheckIntroduce(engine::Action actionOnLast) {
    const UserInfo& profile = UserInfo::Instance();
    // A booster whose forced use is due is passed over when it has no button to point at, and the
    // search goes on to the next in the list.
    const auto booster = std::ranges::find_if(_listBooster, [&](ID id) {
        return profile.CheckBoosterHasTutIntroInLevel(id) && (!IsForcedUseDue(id) || GetBannerAwareBoosterRect(id));
    });
    _isInTutorial = booster != _listBooster.end();
    if (!_isInTutorial) {
        engine::CallIfSet(actionOnLast);
        return;
    }
    _curBooster = *booster;
    // Held back until `HideTutorialInBooster`, so whatever the caller does next waits for the
    // whole introduction.
    _actionOnIntroCompleted = std::move(actionOnLast);
    // A booster claimed earlier skips the popup, so it is not given a second time, and goes
    // straight to the question of a forced use.
    if (profile.CheckHasClaimedBooster(_curBooster))
        HandleIntroducePopupClosed();
    else
        OpenIntroducePopup();
}

void IntroduceBoosterManager::HideTutorialInBooster() {
    // The flag is cleared before the steps below, so a call that arrives during them, or a second
    // one later, returns here.
    if (!std::exchange(_isInTutorial, false))
        return;
    SetShown(_overlay, false);
    LockLevel(false);
    // An introduction can also end without a use, when the popup closes and none is forced; these
    // stages are then not reported.
    if (UserInfo::Instance().CheckHasUsedBooster(_curBooster)) {
        Report(_curBooster, ETutorialActionName::UseBooster);
        Report(_curBooster, ETutorialActionName::Finish);
    }
    engine::CallOnce(_actionOnIntroCompleted);
}

void IntroduceBoosterManager::OnWake() {
    Singleton::OnWake();
    engine::Bus().Subscribe(this, &IntroduceBoosterManager::OnAdsBanner);
}

void IntroduceBoosterManager::OnStart() {
    SetShown(_overlay, false);
    _isInTutorial = true;
}

void IntroduceBoosterManager::OpenIntroducePopup() {
    Report(_curBooster, ETutorialActionName::Start);
    Core::Add<IntroduceBoosterController>(
        IntroduceBoosterController::NAME, Guarded([this](IntroduceBoosterController& popup) {
            // Claiming and the back key both lead to this callback, so the handler learns from the
            // profile which it was.
            popup.Init(_curBooster, Guarded([this] { HandleIntroducePopupClosed(); }));
        }));
}

void IntroduceBoosterManager::HandleIntroducePopupClosed() {
    // Without a claim no use is due, so a popup left by the back key ends the introduction here.
    if (IsForcedUseDue(_curBooster) && GetBannerAwareBoosterRect(_curBooster))
        ShowTutClickBooster();
    else
        HideTutorialInBooster();
}

void IntroduceBoosterManager::ShowTutClickBooster() {
    const MediationManager* adverts = MediationManager::Instance();
    // Asked directly, because a banner that came up before this component subscribed has sent it
    // no event.
    _isBannerShowing = adverts && adverts->IsBannerShowing();

    if (_whiteZone) {
        // A tween left from an earlier run would go on changing the scale that is set here.
        engine::KillTweens(_whiteZone);
        _whiteZone->SetLocalScale(OpenSpotlightScale);
    }
    SetShown(_whiteQueueZone, false);
    SetShown(_handAnim, false);
    SetShown(_overlay, true);
    // Placed once now; from here `OnLateUpdate` keeps the markers on the button for as long as the
    // overlay is active.
    PrepareBoosterTutorialTarget();
    // No booster button takes touches during the fade and the zoom. `ShowBoosterTutorialHand`
    // later lets the one button through.
    LockLevel(true);

    // With no mask there is no fade to wait for. The next step must still run, or the level would
    // stay locked with no button open.
    if (!_darkZone) {
        PlayBoosterTutorialFocus();
        return;
    }
    engine::KillTweens(_darkZone);
    _darkZone->SetColor(_clearColor);
    TweenColor(this, *_darkZone, _maskColor, _fadeDuration).OnComplete([this] { PlayBoosterTutorialFocus(); });
}

void IntroduceBoosterManager::OnLateUpdate() {
    // The button may still be sliding in, and the window can change its shape.
    if (_overlay && _overlay->IsActive())
        UpdateBoosterTutorialTargetPosition();
}

void IntroduceBoosterManager::OnAdsBanner(const AdBannerEvent& event) {
    _isBannerShowing = event.showBanner;
}

void IntroduceBoosterManager::PrepareBoosterTutorialTarget() const {
    UpdateBoosterTutorialTargetPosition();
    if (_handAnim)
        _handAnim->GetNode().SetLocalScale(HandScale);
}

void IntroduceBoosterManager::UpdateBoosterTutorialTargetPosition() const {
    // Looked up each time, because the button's place changes when a banner comes or goes. Without
    // one the markers stay where they are.
    const engine::RectTransform* button = GetBannerAwareBoosterRect(_curBooster);
    for (engine::Node* marker : {_whiteZone.Get(), ParentOf(_handAnim)}) {
        if (marker && button)
            PlaceAtScreenPoint(*marker, button->ScreenCenter());
    }
}

void IntroduceBoosterManager::PlayBoosterTutorialFocus() {
    // Closes the spotlight from its open scale to the button's size. The overlay has grown by the
    // tallness, so its inverse cancels that: at 1.25 the scale is 0.8, and 0.8 x 1.25 is 1.
    if (_whiteZone)
        TweenScale(this, *_whiteZone, 1 / Tallness(), _zoomDuration).OnComplete([this] { ShowBoosterTutorialHand(); });
    else
        ShowBoosterTutorialHand();
}

void IntroduceBoosterManager::ShowBoosterTutorialHand() {
    if (_curBooster == ID::Broom && _whiteQueueZone && _queueTf)
        ShowQueueSpotlight();
    SetShown(_handAnim, true);
    if (_handAnim)
        _handAnim->Queue(BoosterTapAnimationName, {.loop = true});

    const engine::Asset<ResourceItem> row = FindResourceItem(_curBooster);
    if (SimpleNotify* toast = SimpleNotify::TryGetInstance(); toast && row)
        toast->NotifyInTutorial(row->usingDesc);
    // This event replaces the lock that named coins: the button of the current booster takes
    // touches again, and the others stay shut.
    engine::Bus().Publish(EvLockUiInBoosterTutorial{.isLock = true, .booster = _curBooster});
}

void IntroduceBoosterManager::ShowQueueSpotlight() const {
    SetRectTransformFromWorld(_queueTf, _whiteQueueZone, _queueCamera);
    // The drop grows with the screen: at a tallness of 1.25 it is 10 units.
    _whiteQueueZone->SetLocalPosition(_whiteQueueZone->LocalPosition() -
                                      engine::Vec3(0, QueueSpotlightDrop * Tallness(), 0));
    // The lower bound takes over above a tallness of about 1.47: at 1.25 the scale is 0.8, but at
    // 1.6 it is 0.68 and not 0.625.
    _whiteQueueZone->SetLocalScale(std::max(1 / Tallness(), SmallestQueueSpotlightScale));
    // Shown only once it is placed and scaled, so it does not flash at an old position.
    _whiteQueueZone->SetActive(true);
}

const engine::RectTransform* IntroduceBoosterManager::GetBannerAwareBoosterRect(ID booster) const {
    // The banner's rectangle counts only while a banner shows and only if it is bound; otherwise
    // the usual one is returned, which may be null itself.
    const auto pick = [this](const engine::RectTransform* usual, const engine::RectTransform* withBanner) {
        return _isBannerShowing && withBanner ? withBanner : usual;
    };
    switch (booster) {
    case ID::Hammer: return pick(_boosterHammerRect, _boosterHammerFakeRect);
    case ID::Scissor: return pick(_boosterScissorRect, _boosterScissorFakeRect);
    case ID::Broom: return pick(_boosterBroomRect, _boosterBroomFakeRect);
    // Callers take null to mean that there is nothing to point at.
    default: return nullptr;
    }
}

} // namespace peelbox

/*
 * Shows the win screen, pays its coins once and leads on to home or the next level. Init fixes the
 * plain reward in _claimedCoin, and each button then passes that amount, or its multiple for a
 * video, to ClaimCoin. There _hasClaimed lets only the first claim through, a delay leaves time
 * for the coins to fly, and an interstitial is requested whose callback picks the way on. The
 * buttons are barred from touches while the blocks scale in and again after a claim.
 */
#include "game/screens/popups/WinController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/GameManager.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/counters/CoinBarUi.h"
#include "game/services/Constant.h"
#include "game/services/GameService.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/remote/QMData.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(WinController);

namespace {

constexpr const char* HeaderStartAnimationName = "Header_Start";
constexpr const char* WinStartAnimationName = "Win_Start";
constexpr const char* WinLoopAnimationName = "Win_Loop";
/// Time for the coins to land.
constexpr float SecondsFromClaimToExit = 1.75f;

// A configured value of 0 or below counts as 1, so that a video does not pay less than the plain
// claim.
int VideoMultiplier() {
    return std::max(QMData::GetIntData("win_ads_coin"), 1);
}

// Multiplied as doubles, so the product itself cannot overflow an int. With 40 coins and a
// multiplier of 3 this gives 120.
int CoinsForVideo(int coins) {
    return TruncateToInt(static_cast<double>(coins) * VideoMultiplier());
}

} // namespace

// SetUpAnimation has to come before PlayShowAnimation: it shrinks the blocks to the zero scale
// from which the tweens let them grow.
void WinController::Init(int realLevel) {
    SetUpAnimation();
    LogInfo("Level: {}", realLevel);
    DataManager* data = DataManager::TryGetInstance();
    // Without a DataManager the difficulty falls back to 0.
    _claimedCoin = GetClaimedCoinByDifficulty(data ? data->GetLevelDifficulty(realLevel) : 0);
    ShowNumber(_coinAloneTxt, _claimedCoin);
    ShowNumber(_coinTxt, _claimedCoin);
    ShowNumber(_coinAdsTxt, CoinsForVideo(_claimedCoin));
    ShowText(_claimTxt, fmt::format("领取 x{}", VideoMultiplier()));
    PlayShowAnimation();
}

// Any number that is neither Hard nor SuperHard, including one the enum does not know, earns the
// normal reward.
int WinController::GetClaimedCoinByDifficulty(int levelDifficulty) {
    switch (static_cast<LoopDifficulty>(levelDifficulty)) {
    case LoopDifficulty::Hard: return QMData::GetIntData("win_coin_hard");
    case LoopDifficulty::SuperHard: return QMData::GetIntData("win_coin_superhard");
    default: return QMData::GetIntData("win_coin_normal");
    }
}

void WinController::OnClickBtnContinue() {
    // SetUpAnimation shows just one of the two plain claim buttons, so testing this one is enough
    // to decide.
    if (_btnClaimCoin && _btnClaimCoin->GetNode().IsActiveInScene())
        OnClickBtnClaimCoin();
    else
        OnClickBtnClaimCoinAlone();
}

void WinController::OnWake() {
    BindClick(_btnClaimCoinAlone, this, &WinController::OnClickBtnClaimCoinAlone);
    BindClick(_btnClaimCoin, this, &WinController::OnClickBtnClaimCoin);
    BindClick(_btnClaimCoinByAds, this, &WinController::OnClickBtnClaimCoinByAds);
}

void WinController::OnEnable() {
    PlayInPlaceOfMusic("sfx_win");
}

void WinController::SetUpAnimation() {
    for (Node* block : {_topRect, _centerRect, _bottomRect}) {
        if (block) {
            // A tween left over from an earlier show would go on writing the scale after it is set
            // to 0.
            KillTweens(block);
            block->SetLocalScale(0);
        }
    }
    SetButtonsTouchable(false);
    // One test drives all three buttons: either the lone claim is shown, or the plain claim next
    // to the video claim.
    const bool offersVideo = HasReachedLevel("lv_show_reward_win_ads");
    SetShown(_btnClaimCoinAlone, !offersVideo);
    SetShown(_btnClaimCoin, offersVideo);
    SetShown(_btnClaimCoinByAds, offersVideo);
}

void WinController::PlayShowAnimation() {
    // Started from OnStart, so the clip begins when the block starts to grow and not during its
    // delay, when it still has no size.
    ScaleIn(_topRect, 0).OnStart([this] {
        if (_headerAnim)
            _headerAnim->Play(HeaderStartAnimationName, {.loop = false});
    });
    ScaleIn(_centerRect, 1).OnStart([this] {
        if (_winAnim) {
            _winAnim->Play(WinStartAnimationName, {.loop = false});
            _winAnim->Queue(WinLoopAnimationName, {.loop = true});
        }
    });
    // Touches are let in when the last block has finished, so a tap cannot claim in the middle of
    // the show.
    ScaleIn(_bottomRect, 2).OnComplete([this] { SetButtonsTouchable(true); });
}

// The delay grows by one step for each turn: with a first delay of 0.2 and a step of 0.1, turns 0,
// 1 and 2 start at 0.2, 0.3 and 0.4 seconds. A missing block yields an empty tween, to which the
// callers still attach their callbacks.
Tween WinController::ScaleIn(Node* block, int turn) const {
    if (!block)
        return {};
    return TweenScale(this, *block, 1, _scaleDuration)
        .SetEase(Ease::OutBack)
        .SetDelay(_firstDelayDuration + _delayDuration * static_cast<float>(turn));
}

void WinController::SetButtonsTouchable(bool touchable) const {
    // With no layout or no canvas group nothing is blocked, and _hasClaimed alone stops a second
    // claim.
    if (auto* group = _buttonsLayout ? _buttonsLayout->Get<CanvasGroup>() : nullptr)
        group->SetReceivesTouches(touchable);
}

void WinController::OnClickBtnClaimCoinByAds() {
    Constant::Instance().OpenVideo(Guarded([this] {
        LogInfo("WinController: rewarded callback success, grant rewarded win coin x{}", VideoMultiplier());
        ClaimCoin(CoinsForVideo(_claimedCoin), _coinAdsTf, /*isFromAds=*/true);
    }));
}

void WinController::ClaimCoin(int value, Node* source, bool isFromAds) {
    // A video may be answered after the plain claim was taken.
    if (std::exchange(_hasClaimed, true))
        return;
    SetButtonsTouchable(false);
    // Looked up before the payment, because it decides who refreshes the coin display: the bar
    // through its flying coins, or UpdateResource when no bar can play them.
    CoinBarUi* bar = GetVisibleWinCoinBar();
    UserInfo::Instance().UpdateResource(ID::Coin, static_cast<float>(value), /*isUpdateUI=*/!bar);
    DataBucket::Instance().ResourceEarn(
        ID::Coin, value, isFromAds ? ResourceEarnPlacement::LevelWinMultiCoin : ResourceEarnPlacement::LevelWin,
        isFromAds ? ResourceEarnReason::WatchAds : ResourceEarnReason::Reward);
    if (bar)
        bar->OnAttractCoin(/*isChosen=*/true, source);
    // A delayed call would end if another popup covered this one, and leave no way on.
    TweenDelay(this, SecondsFromClaimToExit, [] {
        // This lambda captures nothing and the callback is static, so the steps after the advert
        // do not need this controller to be alive.
        GameService::Instance().ShowAdInter(CompleteWinFlowAfterInterstitial, /*isResume=*/false,
                                            PlacementName(AdImpressionPlacement::LevelWin),
                                            /*checkPreviousLevel=*/true);
    });
}

CoinBarUi* WinController::GetVisibleWinCoinBar() const {
    for (CoinBarUi* bar : GetNode().FindAllInChildren<CoinBarUi>()) {
        if (bar->CanPlayCoinAttractAnimation())
            return bar;
    }
    return nullptr;
}

// The result is ignored: an advert that failed must not keep the player on the win screen.
void WinController::CompleteWinFlowAfterInterstitial(bool /*success*/) {
    // Without a registered instance the scene is searched, inactive nodes included, since giving
    // up here leaves no way on.
    GameManager* game =
        GameManager::HasInstance() ? &GameManager::Instance() : FindInScene<GameManager>(Inactive::Include);
    if (!game)
        return;
    const GameService& service = GameService::Instance();
    // This is the level the player's progress stands at now, not the won level that Init was
    // given. If any of the three popups is due for it, the player goes home instead of into the
    // next level.
    const int level = UserLevelInfo::Instance().Level();
    if (service.CheckWillShowRatingPopup(level) || service.CheckWillShowNoAdsBundlePopup(level) ||
        service.CheckWillShowSpecialDealPopup(level))
        game->BackToHome({.isLoseEnergy = false});
    else
        game->NextLevel();
}

} // namespace peelbox

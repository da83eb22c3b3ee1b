/*
 * Offers to continue a lost level and then resumes it or hands over to the lose popup. Init resets
 * the view and, after a short delay, fills the bar and sets _coinToRevive, the amount that a coin
 * press charges. Coins and video both end in Revive, which resumes the level once the popup is
 * hidden, while a confirmed close ends in GiveUp. AutoRevive is a further way out and depends on
 * whether the popup is active at that moment. Each of these ways out clears the stored
 * is_show_revive mark that Init may have set.
 */
#include "game/screens/popups/ReviveController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/device/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/input/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/Core.h"
#include "game/framework/DelayedCalls.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/framework/widgets/UiTweens.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/popups/LoseController.h"
#include "game/screens/shop/ShopAccess.h"
#include "game/services/Constant.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/remote/QMData.h"
#include "game/trays/LevelState.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ReviveController);

namespace {

constexpr float FillDelaySeconds = 0.1f;
constexpr float AutoReviveDelaySeconds = 1.5f;
constexpr float WarningX = -460;
constexpr int PriceStepAfterThird = 100;

void StoreOfferIsOpen(bool isOpen) {
    Store().SetInt("is_show_revive", isOpen ? 1 : 0);
    // Flushed at once, so the mark does not wait for a later save.
    Store().Flush();
}

const char* GetReviveDescriptionText() {
    const GameManager* game = GameManager::TryGetInstance();
    // Without a GameManager the cause is Null, which ends in the last, general text.
    const ELoseBy cause = game ? game->LastLoseType() : ELoseBy::Null;
    if (cause == ELoseBy::OutOfMove)
        return "再解锁一个槽位以继续？";
    return cause == ELoseBy::TimeUp ? "增加更多时间以继续？" : "游戏结束";
}

void ResumeLevel(bool isFromAds, bool isFromPurchase) {
    if (GameStateManager* states = GameStateManager::TryGetInstance())
        states->ReviveClearQueues(isFromAds, isFromPurchase);
}

} // namespace

void ReviveController::Init(float progressValue) {
    UserInfo& user = UserInfo::Instance();
    if (!user.IsUnlimitedEnergy())
        StoreOfferIsOpen(true);
    MultiScreen();
    _isSureRevive = false;
    _progressValue = progressValue;
    LayOutSpecialDeal();
    ShowText(_descTxt, GetReviveDescriptionText());
    SetShown(_btnReviveByAds, !user.CheckIsRestrictReward());
    ShowText(_progressTxt, "");
    if (_progressSlider) {
        KillTweens(_progressSlider);
        _progressSlider->SetValue(0);
    }
    // A delayed call would end if another popup covered this one, and leave the price at 0.
    TweenDelay(this, FillDelaySeconds, [this] {
        FillProgress();
        UpdatePrice();
    });
}

int ReviveController::RevivePrice(int reviveTimes) {
    // No earlier revive uses revive_first and one uses revive_second. From two on, revive_third
    // grows by 100 with each further revive: if it is 900, the price is 900 after two and 1100
    // after four.
    if (reviveTimes < 2)
        return QMData::GetIntData(reviveTimes == 1 ? "revive_second" : "revive_first");
    return TruncateToInt(QMData::GetIntData("revive_third") + double{PriceStepAfterThird} * (reviveTimes - 2));
}

void ReviveController::OnWake() {
    BasePopup::OnWake();
    // Read once, before MultiScreen changes the size, so that the growth is applied to the
    // original size and does not build up over repeated calls.
    _baseDescFontSize = _descTxt ? _descTxt->FontSize() : 0;
    BindClick(_btnX, this, &ReviveController::OnClickBtnX);
    BindClick(_btnReviveByAds, this, &ReviveController::OnClickBtnReviveByAds);
    BindClick(_btnReviveByCoin, this, &ReviveController::OnClickBtnReviveByCoin);
    Bus().Subscribe(this, &ReviveController::AutoRevive);
}

void ReviveController::MultiScreen() {
    // A tallness of 1.2 with a limit of 1.1 grows the parts by 1.1. A tallness of 1 or less leaves
    // them at their normal size, never smaller.
    const float growth = ScreenTallness() > 1 ? std::min(ScreenTallness(), _maxMultiScale) : 1;
    Node* bar = _progressSlider ? _progressSlider->GetNode().Parent() : nullptr;
    for (Node* part : {_iconsRect.Get(), bar, _iconHeartRect.Get()}) {
        if (part)
            part->SetLocalScale(growth);
    }
    if (_descTxt)
        _descTxt->SetFontSize(_baseDescFontSize * growth);
}

void ReviveController::LayOutSpecialDeal() {
    const bool hasDeal = QMData::GetBoolData("special_deal");
    // Without a deal the info moves down by half the package's height, so a height of 300 lowers
    // it by 150. The shift starts from the current position, so this has to run once per popup.
    if (!hasDeal && _reviveInfoRect && _specialDealPackageRect) {
        const Vec2 drop(0, _specialDealPackageRect->Size().y / 2);
        _reviveInfoRect->SetAnchoredPosition(_reviveInfoRect->AnchoredPosition() - drop);
    }
    SetShown(_specialDealPackageRect, hasDeal);
}

void ReviveController::FillProgress() {
    if (!_progressSlider)
        return;
    TweenProperty(this, *_progressSlider, &Slider::Value, &Slider::SetValue, _progressValue, _progressDuration);
    // The label shows the final value at once instead of following the bar, rounded to the nearest
    // percent: 0.456 reads as 46.
    ShowPercent(_progressTxt, RoundToInt(_progressValue * 100));
}

void ReviveController::UpdatePrice() {
    const GameManager* game = GameManager::TryGetInstance();
    const LevelState* level = game ? game->GetLevelState() : nullptr;
    // A missing game or level state counts as no earlier revives. The result is kept in a field so
    // that the coin press charges the same price that is shown.
    _coinToRevive = RevivePrice(level ? level->ReviveTimes() : 0);
    ShowNumber(_coinReviveTxt, _coinToRevive);
}

void ReviveController::OnClickBtnX() {
    if (_isSureRevive)
        GiveUp();
    else
        SwitchToReviveSure();
}

void ReviveController::OnClickBtnReviveByAds() {
    Constant::Instance().OpenVideo(Guarded([this] {
        LogInfo("ReviveController: rewarded callback success");
        Revive(/*isFromAds=*/true);
        // Counted in the reward callback and not at the press, so a video that brings no reward
        // uses nothing up.
        UserInfo::Instance().AddNumberUsedRestrictReward();
    }));
}

void ReviveController::OnClickBtnReviveByCoin() {
    UserInfo& user = UserInfo::Instance();
    // A balance equal to the price is enough. With less, the shop opens, and this popup and its
    // stored mark stay as they are.
    if (user.Coin() < _coinToRevive) {
        OpenShop(IAPPlacement::IngamePopup, "revive_popup",
                 {.showAnimation = ScreenAnimation::FadeShow, .hideAnimation = ScreenAnimation::FadeHide});
        return;
    }
    user.SetCoin(user.Coin() - _coinToRevive);
    DataBucket::Instance().ResourceSpend(ID::Coin, _coinToRevive, ResourceSpendPlacement::ReviveLevel,
                                         ResourceSpendReason::Exchange);
    Revive(/*isFromAds=*/false);
}

void ReviveController::SwitchToReviveSure() {
    _isSureRevive = true;
    const auto warn = [this] {
        ShowText(_descTxt, "放弃会失去一点体力\n真的要放弃吗");
        SetButtonsEnabled(true);
    };
    // Without a layout to slide, the warning appears at once and the buttons are never turned off.
    if (!_layoutRect) {
        warn();
        return;
    }
    // The buttons stay off during the slide, and only warn turns them on again, so it has to run
    // when the tween completes.
    SetButtonsEnabled(false);
    KillTweens(&_layoutRect->GetNode());
    TweenAnchoredPosition(this, *_layoutRect, {WarningX, _layoutRect->AnchoredPosition().y}, _switchDuration)
        .SetEase(Ease::Linear)
        .OnComplete(warn);
}

void ReviveController::SetButtonsEnabled(bool enabled) const {
    for (UIButton* button : {_btnX, _btnReviveByAds, _btnReviveByCoin}) {
        if (button)
            button->SetEnabled(enabled);
    }
}

void ReviveController::GiveUp() {
    // The cause is passed as Null because useLastLoseType asks for the one the game has already
    // recorded.
    if (GameManager* game = GameManager::TryGetInstance())
        game->SetLevelStopTracking(ResultType::Lose, ELoseBy::Null, /*useLastLoseType=*/true);
    StoreOfferIsOpen(false);
    // The progress is copied, so the callback needs nothing from this popup. The energy is not
    // taken here but in the lose popup's Init.
    HideAndClose([progress = _progressValue] { LoseController::Open(progress); });
}

void ReviveController::Revive(bool isFromAds) {
    // Cleared before the hide starts, so that an exit during the animation does not leave the
    // offer marked as open.
    StoreOfferIsOpen(false);
    HideAndClose([isFromAds] { ResumeLevel(isFromAds, /*isFromPurchase=*/false); });
}

void ReviveController::AutoRevive(const EvAutoRevive& event) {
    if (!event.isRevive)
        return;
    // Applies to both branches, so that no button here can be touched during the wait and start a
    // second way out.
    Group().SetReceivesTouches(false);
    if (GetNode().IsActiveInScene()) {
        // A delayed call would end if another screen covered this one in the wait, and leave it open and dead.
        TweenDelay(this, AutoReviveDelaySeconds, [this] {
            StoreOfferIsOpen(false);
            HideAndClose([] {
                // The level resumes before the shop is closed, and both wait until this popup is
                // hidden.
                ResumeLevel(/*isFromAds=*/false, /*isFromPurchase=*/true);
                CloseShopIfOpen();
            });
        });
    } else if (GameManager* game = GameManager::TryGetInstance()) {
        // The shop covers this popup, which must not come back should the shop be left during the wait.
        StoreOfferIsOpen(false);
        Core::Close(this);
        // The game owns this delay because the popup has just been closed and could not carry it
        // to its end.
        DelayCall(game, AutoReviveDelaySeconds, CloseShopIfOpen);
        game->TryToReviveFromSpecialDeal();
    }
}

} // namespace peelbox

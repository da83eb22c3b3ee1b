/*
 * Runs one offer from opening to delivery. Init stores what is on sale and fills the popup, and a
 * purchase by coin or by video ends in ClaimBooster. That marks the offer sold, puts a pack into
 * the profile, and hides the popup; the hide callback then unlocks the tray or uses the hammer
 * before it closes the popup. Payment travels along, so that a tray that can't be opened returns
 * its coins. Once _isSold is set, the back key, the close button and a level lock can no longer
 * dismiss the popup.
 */
#include "game/trays/boosters/BuyBoosterController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/framework/Core.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/screens/shop/ShopAccess.h"
#include "game/services/Constant.h"
#include "game/services/ads/AdPlacement.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/remote/QMData.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"
#include "game/trays/TrayVisual.h"
#include "game/trays/boosters/BoosterPicture.h"
#include "game/trays/boosters/BoosterUse.h"

namespace peelbox {
namespace {

/// What the offer is called in reports and advert requests.
struct Placements {
    ResourceSpendPlacement spend;
    AdImpressionPlacement advert;
};

Placements PlacementsOf(ID booster, bool addsSlot) {
    using enum ResourceSpendPlacement;
    using Advert = AdImpressionPlacement;
    switch (booster) {
    case ID::Hammer:
        return addsSlot ? Placements{AddSlot, Advert::RWAddSlot} : Placements{BuyHammer, Advert::RWBuyHammer};
    case ID::Scissor: return {BuyScissors, Advert::RWBuyScissors};
    case ID::Broom: return {BuyBroom, Advert::RWBuyBroom};
    // Any other id is reported as a tray purchase, but only UnlockTray has an advert placement.
    default: return {AddTray, booster == ID::UnlockTray ? Advert::RWAddTray : Advert::Null};
    }
}

void UseHammerNow() {
    // The hammer leaves the stock only when the level runs this callback, so without a level, or
    // if the callback is not run, the player keeps it.
    if (GameManager* level = GameManager::TryGetInstance())
        level->UseBoosterHammer([] { SpendBooster(ID::Hammer); });
}

} // namespace

ENGINE_COMPONENT(BuyBoosterController);

void BuyBoosterController::Open(ID booster, bool isUseImmediately, TrayVisual* clickedTray, bool clickAddSlot) {
    Core::Add<BuyBoosterController>(NAME, [=, tray = engine::Handle(clickedTray)](BuyBoosterController& popup) {
        popup.Init(booster, isUseImmediately, tray, clickAddSlot);
    });
}

void BuyBoosterController::Init(ID booster, bool isUseImmediately, TrayVisual* clickedTray, bool clickAddSlot) {
    _booster = booster;
    _isUseImmediately = isUseImmediately;
    _clickedTray = clickedTray;
    _clickAddSlot = clickAddSlot;
    // Without a row for the id the labels stay unfilled, and both buy buttons return early because
    // they test the same field.
    _boosterInfo = DataManager::Instance().GetResourceItem(booster, true);
    if (_boosterInfo)
        ShowOffer();
}

int BuyBoosterController::GetBoosterPrice(ID booster) {
    switch (booster) {
    case ID::Hammer: return QMData::GetIntData("hammer_price");
    case ID::Scissor: return QMData::GetIntData("scissors_price");
    case ID::Broom: return QMData::GetIntData("broom_price");
    // An id with no row of its own costs 0.
    default: const engine::Asset<ResourceItem> row = FindResourceItem(booster); return row ? row->price : 0;
    }
}

std::string_view BuyBoosterController::GetFallbackSkinName(ID booster) {
    switch (booster) {
    case ID::Hammer: return "1";
    case ID::Scissor: return "2";
    case ID::Broom: return "3";
    default: return "";
    }
}

std::string_view BuyBoosterController::GetAdImpressionPlacementForBooster() const {
    return PlacementName(_boosterInfo ? PlacementsOf(_booster, _clickAddSlot).advert : AdImpressionPlacement::Null);
}

void BuyBoosterController::Show() {
    BasePopup::Show();
    FadeBoosterPicture(_animBoosters, _whiteColor, ShowDuration());
}

void BuyBoosterController::Hide(engine::Action action) {
    BasePopup::Hide(std::move(action));
    FadeBoosterPicture(_animBoosters, _clearColor, HideDuration());
}

// Delivery waits in the callback of a hide that has already begun, so a second hide must not start
// after the sale.
void BuyBoosterController::OnKeyBack() {
    if (!_isSold)
        HideAndClose();
}

void BuyBoosterController::OnWake() {
    BasePopup::OnWake();
    BindClick(_btnX, this, &BuyBoosterController::OnClickBtnX);
    BindClick(_btnBuyByAds, this, &BuyBoosterController::OnClickBtnBuyByAds);
    BindClick(_btnBuyByCoin, this, &BuyBoosterController::OnClickBtnBuyByCoin);
    // The picture starts out clear, so that Show has something to fade in from.
    FadeBoosterPicture(_animBoosters, _clearColor);
    engine::Bus().Subscribe(this, &BuyBoosterController::OnLevelLocked);
}

void BuyBoosterController::OnLevelLocked(const EvLockGamePlayUi& event) {
    // Left on the stack, it would hide the gift, or come back over a replay with its offer for the level before.
    if (event.isLock)
        OnKeyBack();
}

void BuyBoosterController::ShowOffer() {
    const bool isTray = _booster == ID::UnlockTray;
    _headerTxt->SetText(_boosterInfo->name);
    _descTxt->SetText(_boosterInfo->buyDesc);
    _qtyTxt->SetText(fmt::format("x{}", _boosterInfo->buyQuantity));
    // The quantity is hidden when the player picked a particular tray, and shown for a tray offer
    // made without one.
    _qtyTxt->GetNode().SetActive(!(isTray && _clickedTray));
    _priceTxt->SetText(std::to_string(GetBoosterPrice(_booster)));

    _icon->GetNode().SetActive(isTray);
    if (engine::Asset<engine::Sprite> sprite = _boosterInfo->buyIcon.Load())
        _icon->SetSprite(std::move(sprite));
    _animBoosters->GetNode().SetActive(!isTray);
    _animBoosters->SetSkin(_boosterInfo->skinName.empty() ? std::string(GetFallbackSkinName(_booster))
                                                          : _boosterInfo->skinName);
    // Only a tray offer can lose its video button to the reward restriction; boosters keep theirs.
    _btnBuyByAds->GetNode().SetActive(!isTray || !UserInfo::Instance().CheckIsRestrictReward());
}

void BuyBoosterController::OnClickBtnBuyByCoin() {
    if (!_boosterInfo)
        return;
    UserInfo& profile = UserInfo::Instance();
    const int price = GetBoosterPrice(_booster);
    // Having exactly the price is enough: at a price of 100, a player with 100 coins buys and one
    // with 99 is sent to the shop.
    if (profile.Coin() < price) {
        OpenShop(IAPPlacement::IngameBooster, _boosterInfo->name);
        return;
    }
    // This lives to the end of the method, so it spans both the coins taken here and the pack
    // given in ClaimBooster.
    const OneSave together;
    profile.SetCoin(profile.Coin() - price);
    DataBucket::Instance().ResourceSpend(ID::Coin, price, PlacementsOf(_booster, _clickAddSlot).spend,
                                         ResourceSpendReason::Exchange);
    ClaimBooster({.coins = price});
}

void BuyBoosterController::OnClickBtnBuyByAds() {
    if (!_boosterInfo)
        return;
    const int quantity = _boosterInfo->buyQuantity;
    // The booster and quantity are copied into the callback, because the popup may be gone by the
    // time the video ends and the pack must still be given.
    Constant::Instance().OpenVideo([popup = engine::Handle(this), booster = _booster, quantity] {
        engine::LogInfo("BuyBoosterController: rewarded callback success. booster={}, quantity={}",
                        engine::EnumName(booster), quantity);
        // The video was watched, so it counts whether or not the tray can then be opened.
        if (booster == ID::UnlockTray)
            UserInfo::Instance().AddNumberUsedRestrictReward();
        // A pack is owed even when the answer comes too late for the popup.
        if (popup && !popup->_isSold)
            popup->ClaimBooster({.isFromAds = true});
        else
            GiveBoosters(booster, quantity);
    });
}

void BuyBoosterController::ClaimBooster(Payment payment) {
    _isSold = true;
    // A pack goes into the profile at once, so that it is the player's even if the level then refuses its use.
    GiveBoosters(_booster, _boosterInfo->buyQuantity);
    // GiveBoosters does nothing for UnlockTray, so a tray is delivered here instead. A hammer used
    // at once comes out of the stock just filled: a pack of three leaves the player two up if the
    // level accepts the use.
    Hide([this, payment] {
        if (_booster == ID::UnlockTray)
            UnlockTray(payment);
        else if (_booster == ID::Hammer && _isUseImmediately)
            UseHammerNow();
        // Closing comes last because the steps above still read the popup's fields.
        Core::Close(this);
    });

    // A hammer sold for its own sake is reported under StartGame; one that opens a slot is grouped
    // with the other offers.
    const bool isPlainHammer = _booster == ID::Hammer && !_clickAddSlot;
    DataBucket::Instance().ResourceEarn(_booster, _boosterInfo->buyQuantity,
                                        isPlainHammer ? ResourceEarnPlacement::StartGame
                                                      : ResourceEarnPlacement::IngameAddBooster,
                                        payment.isFromAds ? ResourceEarnReason::WatchAds : ResourceEarnReason::Reward);
}

void BuyBoosterController::UnlockTray(Payment payment) const {
    UserInfo& profile = UserInfo::Instance();
    // A level already won or lost is treated like no level at all, which leads to the refund.
    const bool isDecided = IsGameState(GameStateEnum::Win) || IsGameState(GameStateEnum::Lose);
    GameManager* level = isDecided ? nullptr : GameManager::TryGetInstance();
    ColorTraySystem* trays = level ? level->GetColorTraySystem() : nullptr;
    // TryUnlockTrayByTouch stands last because it acts on the tray; it is reached only when the
    // cheaper tests have all passed.
    if (!trays || !_isUseImmediately || !_clickedTray || !trays->TryUnlockTrayByTouch(_clickedTray)) {
        // A tray bought for 100 coins gives 100 back, while a video payment carries 0 and leaves
        // the balance as it was.
        profile.SetCoin(profile.Coin() + payment.coins);
        return;
    }
    if (LevelState* state = level->GetLevelState())
        state->AddBoosterUsed();
}

} // namespace peelbox

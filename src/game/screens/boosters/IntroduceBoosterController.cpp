/*
 * Runs the popup that presents one booster and hands out its first supply. `Init` fills in the
 * picture, the texts and the amount. The claim button records the claim, gives and reports the
 * boosters, and then leaves by the same path as the back key, which on its own closes the popup
 * without giving anything.
 */
#include "game/screens/boosters/IntroduceBoosterController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/ScreenHelpers.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/remote/QMData.h"
#include "game/trays/boosters/BoosterPicture.h"
#include "game/trays/boosters/BoosterUse.h"

namespace peelbox {

ENGINE_COMPONENT(IntroduceBoosterController);

void IntroduceBoosterController::Init(ID booster, engine::Action actionOnClose) {
    _curBooster = booster;
    _actionOnClose = std::move(actionOnClose);
    _boosterInfo = DataManager::Instance().GetResourceItem(booster, true);

    SetShown(_icon, booster == ID::UnlockTray);
    SetShown(_animBoosters, booster != ID::UnlockTray);
    // `_boosterInfo` has to be set by now, because `GiftAmount` falls back on its quantity.
    ShowText(_qtyTxt, "x" + std::to_string(GiftAmount()));
    if (!_boosterInfo)
        return;
    ShowText(_headerTxt, _boosterInfo->name);
    ShowText(_descTxt, _boosterInfo->introDesc);
    if (_icon)
        _icon->SetSprite(_boosterInfo->buyIcon.Load());
    if (_animBoosters)
        _animBoosters->SetSkin(_boosterInfo->skinName);
}

void IntroduceBoosterController::Show() {
    BasePopup::Show();
    FadeBoosterPicture(_animBoosters, _whiteColor);
}

void IntroduceBoosterController::Hide(engine::Action action) {
    BasePopup::Hide(std::move(action));
    FadeBoosterPicture(_animBoosters, _clearColor);
}

void IntroduceBoosterController::OnKeyBack() {
    HideAndClose(_actionOnClose);
}

void IntroduceBoosterController::OnWake() {
    BasePopup::OnWake();
    BindClick(_btnClaim, this, &IntroduceBoosterController::OnClickBtnClaim);
    // The picture starts in the colour it hides with, and `Show` takes it to `_whiteColor`.
    FadeBoosterPicture(_animBoosters, _clearColor);
}

void IntroduceBoosterController::OnClickBtnClaim() {
    // The claim must be recorded before the popup closes, because `IntroduceBoosterManager` looks
    // for it in the closing callback to decide whether a use is due.
    UserInfo::Instance().SetClaimedBooster(_curBooster);
    GiveBoosters(_curBooster, GiftAmount());
    DataBucket::Instance().ResourceEarn(_curBooster, GiftAmount(), ResourceEarnPlacement::StartGame,
                                        ResourceEarnReason::Reward);
    OnKeyBack();
}

int IntroduceBoosterController::GiftAmount() const {
    // A remote amount above 0 wins, then the row's quantity, then 1. With a quantity of 3, a
    // remote 5 gives 5 and a remote 0 gives 3.
    if (const int amount = QMData::GetIntData("booster_free_tutorial"); amount > 0)
        return amount;
    return _boosterInfo ? _boosterInfo->buyQuantity : 1;
}

} // namespace peelbox

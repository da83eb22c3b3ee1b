/*
 * Grants coins for a video and then withholds the next offer until a stored time has passed.
 * CheckFreeCoin compares that time with the clock and picks the button or the countdown. It runs
 * on enable, on regained focus, after a grant and when a countdown ends, so the display follows
 * the stored time and keeps no state of its own.
 */
#include "game/screens/shop/FreeCoinPackage.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/ui/text/Text.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/framework/TimeStamps.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/shop/StoreGrant.h"
#include "game/services/Constant.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(FreeCoinPackage);

namespace {

/// Given on top of what the game data says.
constexpr int BaseCoins = 100;
// Half an hour, used when there is no general config.
constexpr int DefaultCooldownSeconds = 1800;

// Above zero while the player must wait. The stored value is a moment and not a duration, so the
// wait also runs down while this component is disabled.
double SecondsLeft() {
    return UserInfo::Instance().NextTimeGetFreeCoin() - GetTimeStamp();
}

} // namespace

void FreeCoinPackage::OnWake() {
    BindClick(_btnGet, this, &FreeCoinPackage::OnClickBtnGetFreeCoin);
}

void FreeCoinPackage::OnFocus(bool focused) {
    if (focused)
        CheckFreeCoin();
}

void FreeCoinPackage::Init() {
    if (const DataManager* data = DataManager::TryGetInstance(); data && _freeCoinTxt)
        _freeCoinTxt->SetText(std::to_string(data->FreeCoinAmount() + BaseCoins));
    CheckFreeCoin();
}

void FreeCoinPackage::CheckFreeCoin() {
    // Stopped first, so that repeated checks never leave two countdowns writing the same text.
    _countTimeRoutine.Stop();
    const bool isWaiting = SecondsLeft() > 0;
    if (_timerTxt)
        _timerTxt->GetNode().Parent()->SetActive(isWaiting);
    if (_btnGet)
        _btnGet->GetNode().SetActive(!isWaiting);
    // An inactive component starts no countdown. OnEnable comes back here through Init and makes
    // up for it.
    if (isWaiting && IsActiveAndEnabled())
        _countTimeRoutine = StartRoutine(CountTime());
}

Routine FreeCoinPackage::CountTime() {
    // The time left is read anew on each pass, so late wake-ups do not add up. 125.8 seconds
    // truncate to 125 and show as 02:05, and a full hour shows as 60:00.
    for (int left = TruncateToInt(SecondsLeft()); left > 0; left = TruncateToInt(SecondsLeft())) {
        if (_timerTxt)
            _timerTxt->SetText(fmt::format("{:02}:{:02}", left / SecondsPerMinute, left % SecondsPerMinute));
        co_await Seconds(1);
    }
    // A part of a second may be left, in which the check starts this countdown again.
    co_await NextFrame();
    // Has to stay the last step, since the check stops this routine's own handle and may replace
    // it.
    CheckFreeCoin();
}

void FreeCoinPackage::OnClickBtnGetFreeCoin() {
    // Tested before the video is offered, because GrantFreeCoins uses both instances without
    // asking.
    if (DataManager::HasInstance() && UserInfo::HasInstance())
        Constant::Instance().OpenVideo(Guarded([this] { GrantFreeCoins(); }));
    else
        LogWarning("FreeCoinPackage: direct grant skipped because data is not ready.");
}

void FreeCoinPackage::GrantFreeCoins() {
    const DataManager& data = DataManager::Instance();
    const GeneralConfig* config = data.GetGeneralConfig();
    // At least one coin is given even if the data holds a negative amount: -150 + 100 is -50,
    // which becomes 1.
    const int amount = std::max(data.FreeCoinAmount() + BaseCoins, 1);
    const int cooldown = config ? std::max(config->freeCoinDuration, 1) : DefaultCooldownSeconds;

    const OneSave together;
    GrantReward({ID::Coin, amount}, ResourceEarnPlacement::HomeShop, ResourceEarnReason::WatchAds);
    // Must precede the check at the end, which would otherwise find no wait and show the button
    // again.
    UserInfo::Instance().SetNextTimeGetFreeCoin(GetTimeStamp() + cooldown);
    DataPersistenceManager::SaveIfPresent();
    HandlePendingCoinUiRefresh(_coinTf);
    LogInfo("FreeCoinPackage: rewarded callback success, granted {} coins", amount);
    CheckFreeCoin();
}

} // namespace peelbox

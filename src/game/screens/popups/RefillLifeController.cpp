/*
 * Sells energy for coins or grants it for a video, and closes once the bar is full. Init adapts
 * the popup to home or a level and refreshes the countdown; from then on countdown events reach
 * UpdateCdTime, which redraws the numbers and may close the popup. Both refill buttons end in
 * RefillLife, which adds the energy and then restarts the level through Leave or closes on a full
 * bar. _isRefilling and _isClosing keep these paths from cutting in on each other.
 */
#include "game/screens/popups/RefillLifeController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/ui/text/Text.h"
#include "game/data/DataManager.h"
#include "game/data/TimeManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/framework/Events.h"
#include "game/framework/stack/UIScreen.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/counters/UIResource.h"
#include "game/screens/popups/LoseController.h"
#include "game/screens/popups/SettingsController.h"
#include "game/screens/popups/YouSureController.h"
#include "game/screens/shop/ShopAccess.h"
#include "game/services/Constant.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/remote/QMData.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(RefillLifeController);

namespace {

constexpr int DefaultMaxEnergy = 5;
constexpr int DefaultHeartPrice = 100;

/// Settles what has regenerated first. -1 when no countdown runs.
float GetCurrentEnergyCountdown() {
    UserInfo::Instance().CheckFreeBonus(ID::Energy);
    const TimeManager* timers = TimeManager::TryGetInstance();
    return timers ? timers->GetCurrentTime(ToInt(ID::Energy)) : -1;
}

/// Nothing outside a level.
std::optional<GameStateEnum> LevelPhase() {
    const GameStateManager* states = GameStateManager::TryGetInstance();
    if (!states || !GameManager::HasInstance())
        return std::nullopt;
    return states->CurrentState();
}

void RestartLevel(EPlayType playType, bool trackLevelEnd) {
    if (GameManager* game = GameManager::TryGetInstance())
        game->ReplayLevel(
            {.playType = playType, .showInter = false, .isLoseEnergy = false, .trackLevelEnd = trackLevelEnd});
}

} // namespace

void RefillLifeController::Open(bool isInHome, bool isShowBySettingReplay) {
    Core::Add<RefillLifeController>(NAME,
                                    [=](RefillLifeController& popup) { popup.Init(isInHome, isShowBySettingReplay); });
}

void RefillLifeController::Init(bool isInHome, bool isShowBySettingReplay) {
    _isInHome = isInHome;
    _isShowByReplay = isShowBySettingReplay;
    // Both flags must be cleared before RefreshCountdownUi below, which can close the popup at
    // once if the bar is already full.
    _isRefilling = false;
    _isClosing = false;
    // At home the coin counter gets an action that closes this popup; in a level it gets an empty
    // one.
    if (_coinUi)
        _coinUi->ChangeIsAdd(isInHome, isInHome ? Action([this] { OnKeyBack(); }) : Action());
    if (!isInHome) {
        MoveOnto(_coinUi, _levelCoinPlace);
        MoveOnto(_energyUi, _levelEnergyPlace);
    }
    ShowNumber(_priceTxt, GetRefillPrice());
    SetShown(_btnRefillByAds, HasReachedLevel("lv_show_reward_life_ads"));
    if (isInHome)
        Bus().Publish(EvShowRefillPopupInHome{.isShowInHome = true});
    RefreshCountdownUi();
}

void RefillLifeController::OnKeyBack() {
    // Countdown ticks come here as well as presses, so one that arrives during the hide must not
    // start a second Leave.
    if (!_isClosing)
        Leave();
}

// Asks the general config first, then the energy item's limit, then falls back to
// DefaultMaxEnergy. A configured value of 0 or less counts as not set.
int RefillLifeController::GetMaxEnergy() {
    const DataManager* data = DataManager::TryGetInstance();
    const GeneralConfig* config = data ? data->GetGeneralConfig() : nullptr;
    if (config && config->numberMaxEnergy > 0)
        return config->numberMaxEnergy;
    const Asset<ResourceItem> row = data ? data->GetResourceItem(ID::Energy) : nullptr;
    return row ? row->limit : DefaultMaxEnergy;
}

int RefillLifeController::GetRefillPrice() {
    // A remote price of 0 or less gives way to the default. With both defaults the refill costs
    // 100 * 5 = 500 coins; a remote price of 80 with a maximum of 5 makes it 400.
    const int heartPrice = QMData::GetIntData("heart_price");
    return TruncateToInt(static_cast<double>(heartPrice > 0 ? heartPrice : DefaultHeartPrice) * GetMaxEnergy());
}

void RefillLifeController::OnWake() {
    BasePopup::OnWake();
    BindClick(_btnX, this, &RefillLifeController::OnClickBtnX);
    BindClick(_btnRefillByAds, this, &RefillLifeController::OnClickBtnRefillByAds);
    BindClick(_btnRefillByCoin, this, &RefillLifeController::OnClickBtnRefillByCoin);
    Bus().Subscribe(this, &RefillLifeController::OnCountdown);
}

void RefillLifeController::OnCountdown(const EvCountCdEnergyTime& event) {
    UpdateCdTime(event.time);
}

void RefillLifeController::RefreshCountdownUi() {
    const float time = GetCurrentEnergyCountdown();
    // Settling may have moved the countdown's end since the counter last read it. Its tick at once brings its own
    // reading here, so that the two show the same time.
    if (!_energyUi || !_energyUi->StartUpdateCdTime())
        UpdateCdTime(time);
}

void RefillLifeController::UpdateCdTime(float time) {
    UserInfo& user = UserInfo::Instance();
    // A countdown that has run out below a full bar means that energy may be due. Settling it and
    // reading the time again has to come before the texts are set, so that they show the new count
    // and the next countdown.
    if (time <= 0 && user.Energy() < GetMaxEnergy())
        time = GetCurrentEnergyCountdown();
    ShowNumber(_lifeRemainsTxt, user.Energy());
    ShowText(_timeTxt, RegenerationText(time));
    // With a maximum of 5, a time of -1 closes the popup at 5 energy but not at 4.
    if (time <= 0 && !_isRefilling && user.Energy() >= GetMaxEnergy())
        OnKeyBack();
}

void RefillLifeController::OnClickBtnX() {
    // LevelPhase has a value only when a GameManager exists, so the branch that goes home can use
    // Instance() directly. An empty phase compares unequal to Lose.
    const std::optional<GameStateEnum> phase = LevelPhase();
    const bool isLost = phase == GameStateEnum::Lose;
    // After a loss, or in a level not yet won with no energy left, the close button leads home
    // instead of back to the level. Only the second case counts as quitting. Outside a level,
    // after a win or with energy left, the popup just closes.
    if (isLost || (phase && phase != GameStateEnum::Win && UserInfo::Instance().Energy() <= 0))
        GameManager::Instance().BackToHome({.endSession = true, .isLoseEnergy = false, .isQuit = !isLost});
    else
        OnKeyBack();
}

void RefillLifeController::OnClickBtnRefillByAds() {
    Constant::Instance().OpenVideo(Guarded([this] {
        LogInfo("RefillLifeController: rewarded callback success");
        RefillLife(/*isFromAds=*/true);
    }));
}

void RefillLifeController::OnClickBtnRefillByCoin() {
    UserInfo& user = UserInfo::Instance();
    // Unlimited energy takes no refill, so none is paid for.
    const int price = user.IsUnlimitedEnergy() ? 0 : GetRefillPrice();
    if (user.Coin() >= price) {
        // This object lives to the end of the branch and so spans both the coins taken and the
        // energy given; RefillLife has to stay within its scope.
        const OneSave together;
        user.SetCoin(user.Coin() - price);
        DataBucket::Instance().ResourceSpend(ID::Coin, price, ResourceSpendPlacement::RefillHeart,
                                             ResourceSpendReason::Exchange);
        RefillLife(/*isFromAds=*/false);
    } else if (_isInHome) {
        // At home this popup leaves and an event asks for the shop. In a level the shop is opened
        // without closing the popup.
        OnKeyBack();
        Bus().Publish(EvShowShopInHome{.isShow = true});
    } else {
        OpenShop(IAPPlacement::IngamePopup, "refill_by_coin");
    }
}

void RefillLifeController::RefillLife(bool isFromAds) {
    UserInfo& user = UserInfo::Instance();
    // Fills up to the maximum but gives at least 1: with a maximum of 5, an energy of 2 gets 3,
    // and an energy of 5 still gets 1.
    const int value = std::max(GetMaxEnergy() - user.Energy(), 1);
    // Has to be set before SetEnergy. A countdown tick that then finds a full bar would call
    // OnKeyBack, and the popup would leave without the restart that follows below.
    _isRefilling = true;
    user.SetEnergy(user.Energy() + value);
    DataBucket::Instance().ResourceEarn(ID::Energy, value, ResourceEarnPlacement::RefillLife,
                                        isFromAds ? ResourceEarnReason::WatchAds : ResourceEarnReason::Reward);
    const std::optional<GameStateEnum> phase = LevelPhase();
    if (phase == GameStateEnum::Lose) {
        UIScreen::CloseIfExists<LoseController>();
        Leave([] { RestartLevel(EPlayType::LoseReplay, /*trackLevelEnd=*/true); });
    } else if (phase && _isShowByReplay) {
        // The replay was asked for through the settings, so those popups are closed too before the
        // level restarts.
        UIScreen::CloseIfExists<SettingsController>();
        UIScreen::CloseIfExists<YouSureController>();
        Leave([] { RestartLevel(EPlayType::SettingReplay, /*trackLevelEnd=*/false); });
    } else {
        // The two restart branches leave the flag set because their restart is still to come. Here
        // nothing follows, so a full bar may close the popup again.
        _isRefilling = false;
        if (user.Energy() >= GetMaxEnergy())
            OnKeyBack();
    }
}

void RefillLifeController::Leave(Action onClosed) {
    // Set before the hide starts, so that OnKeyBack is ignored while it runs. The event for home
    // and the close, with its callback, wait until the hide is done.
    _isClosing = true;
    Hide([this, onClosed = std::move(onClosed)] {
        if (_isInHome)
            Bus().Publish(EvShowRefillPopupInHome{.isShowInHome = false});
        Core::Close(this, onClosed);
    });
}

} // namespace peelbox

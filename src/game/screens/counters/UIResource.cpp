/*
 * Draws one resource's icon, amount, "+" and energy countdown, and redraws them when a resource
 * event names its type. `UpdateUi` is the common path: it looks for the data row if there is none
 * yet, then derives everything from `UserInfo`. Coins that fly in take a longer way, through the
 * spawner, whose first landing starts a count from the number shown to the real balance. An energy
 * counter also runs a routine, from enable to disable, that refreshes the countdown and notices
 * changes which no event announced.
 */
#include "game/screens/counters/UIResource.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/device/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/DataManager.h"
#include "game/data/TimeManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/feedback/Feedback.h"
#include "game/framework/Events.h"
#include "game/framework/TimeStamps.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/counters/CanvasCoinSpawner.h"
#include "game/screens/counters/UIAttractor.h"
#include "game/screens/popups/RefillLifeController.h"
#include "game/screens/shop/ShopAccess.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/remote/QMData.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(UIResource);

namespace {

constexpr const char* FullText = "已满";
constexpr const char* StartCoinKey = "start_coin";

// Null before the data is loaded, so callers must cope without a row and ask again later.
Asset<ResourceItem> FindRow(ID id, bool isNotify) {
    const DataManager* data = DataManager::TryGetInstance();
    return data && data->IsDataLoaded() ? data->GetResourceItem(id, isNotify) : nullptr;
}

void GrantStartCoinsOnce() {
    // Enabling any coin counter leads here. The stored flag keeps a later one from setting the
    // balance back to the starting amount.
    if (Store().GetInt(StartCoinKey) == 1)
        return;
    const int coins = QMData::GetIntData("coin");
    UserInfo::Instance().SetCoin(coins);
    DataBucket::Instance().ResourceEarn(ID::Coin, coins, ResourceEarnPlacement::StartGame, ResourceEarnReason::Reward);
    Store().SetInt(StartCoinKey, 1);
    Store().Flush();
}

float SecondsLeft(ID countdown) {
    const TimeManager* timers = TimeManager::TryGetInstance();
    return timers ? std::max(timers->GetCurrentTime(ToInt(countdown)), 0.0f) : 0;
}

} // namespace

void UIResource::UpdateUi() {
    if (!_resourceItem)
        TryLoadResourceItem();
    UserInfo& user = UserInfo::Instance();
    // Remembered so that `UpdateCdTime` can tell when unlimited energy begins or ends, and redraw.
    _showsUnlimited = _type == ID::Energy && user.IsUnlimitedEnergy();
    ShowIcon(_showsUnlimited ? FindRow(ID::InfinityEnergy, /*isNotify=*/false).get() : Item());
    UpdateUiAddState();
    if (_numLb)
        _numLb->SetText(_showsUnlimited ? "" : std::to_string(std::max(TruncateToInt(user.GetResource(_type)), 0)));
    // Only the full state is written here; a running countdown is left to `UpdateCdTime`.
    if (_cdLb && IsFull() && !_showsUnlimited)
        _cdLb->SetText(FullText);
}

void UIResource::OnAdd() {
    if (!_isAdd)
        return;
    if (_type == ID::Energy)
        RefillLifeController::Open(_isInHome);
    if (_type != ID::Coin)
        return;
    if (_isInHome)
        Bus().Publish(EvShowShopInHome{.isShow = true});
    else
        OpenShop(IAPPlacement::IngameIcon, "coin_add");
    // The member is emptied before the call, so the action runs once and may itself set a new one
    // through `ChangeIsAdd`.
    if (const Action more = std::exchange(_actionMoreOnAddCoin, {}))
        more();
}

void UIResource::ChangeIsAdd(bool inHome, Action actionMoreOnAddCoin) {
    _isInHome = inHome;
    _actionMoreOnAddCoin = std::move(actionMoreOnAddCoin);
    UpdateUi();
}

void UIResource::SetIsAdd(bool isAdd) {
    _isAdd = isAdd;
    UpdateUi();
}

void UIResource::OnAttractorCoin(bool isAttract, const Node* source) {
    if (!isAttract) {
        UpdateUi();
        return;
    }
    if (_type != ID::Coin || !GetNode().IsActiveInScene())
        return;
    LogInfo("OnAttract {}", EnumName(_type));
    const int flying = CanvasCoinSpawner::SetUp().PublishCoin(
        GetScreenPoint(source), GetCoinFlyTargetPosition(),
        {.onAttract = [] { PlaySound("sfx_coin_touch"); }, .onStartUpdateValue = Guarded([this] { AttractorCoin(); })});
    // With no coin in the air nothing will land to start the count, so the new balance is drawn at
    // once.
    if (flying == 0)
        UpdateUi();
    PlayHaptic(HapticPatternType::ResourceCollected);
    PlaySound("sfx_coin_spawn");
}

bool UIResource::CanPlayCoinAttractAnimation() const {
    return _type == ID::Coin && IsActiveAndEnabled() && _uiAttractor && (_icon || _numLb);
}

// Aims at the icon, or at the number when there is no icon. With neither the result is zero.
Vec2 UIResource::GetCoinFlyTargetPosition() const {
    if (_icon)
        return GetScreenPoint(&_icon->GetNode());
    return GetScreenPoint(_numLb ? &_numLb->GetNode() : nullptr);
}

Vec2 UIResource::GetScreenPoint(const Node* node) {
    if (!node)
        return Vec2(0);
    // A rectangle knows its own place on the screen; any other node goes through the main camera,
    // or keeps its plain position if there is none.
    if (const auto* rect = node->Get<RectTransform>())
        return rect->ScreenCenter();
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(node->Position()) : node->Position();
}

void UIResource::OnWake() {
    Bus().Subscribe(this, &UIResource::OnAttractor);
    Bus().Subscribe(this, &UIResource::UpdateResource);
}

void UIResource::OnEnable() {
    if (_type == ID::Coin)
        GrantStartCoinsOnce();
    TryLoadResourceItem();
    UpdateUi();
    if (!_cdLb || _type != ID::Energy)
        return;
    _cdLb->GetNode().SetActive(_isShowCdTime);
    StartUpdateCdTime();
}

void UIResource::OnDisable() {
    _updateTimeRoutine.Stop();
}

void UIResource::UpdateUiAddState() {
    if (_type == ID::Coin) {
        SetCanAdd(_isAdd);
    } else if (_type == ID::Energy) {
        UserInfo& user = UserInfo::Instance();
        // With a limit of 5 the "+" shows at 4 energy and goes at 5, or while energy is unlimited.
        // Until the row is loaded the limit is unknown, and `_isAdd` decides alone.
        SetCanAdd(_isAdd && !(Item() && (user.Energy() >= Item()->limit || user.IsUnlimitedEnergy())));
    } else {
        SetCanAdd(_type != ID::RemoveAds);
    }
}

bool UIResource::TryLoadResourceItem(bool isNotify) {
    _resourceItem = FindRow(_type, isNotify);
    return _resourceItem != nullptr;
}

void UIResource::SetCanAdd(bool canAdd) {
    _canAdd = canAdd;
    if (_iconAdd)
        _iconAdd->SetActive(canAdd);
    if (_addBtn)
        _addBtn->SetEnabled(canAdd);
}

void UIResource::UpdateResource(const EvResource& event) {
    if (event.id == _type || (event.id == ID::InfinityEnergy && _type == ID::Energy))
        UpdateUi();
}

void UIResource::OnAttractor(const EvAttractor& event) {
    if (event.id == _type && _uiAttractor)
        OnAttractorCoin(/*isAttract=*/true, event.target);
}

void UIResource::ShowIcon(const ResourceItem* item) const {
    if (Asset<Sprite> sprite = item && _icon ? item->icon.Load() : nullptr) {
        _icon->SetSprite(std::move(sprite));
        _icon->SetNativeSize();
    }
}

// A resource whose row has no duration is never full. Fractions are cut off, so 4.9 of 5 still
// counts as 4.
bool UIResource::IsFull() const {
    return Item() && Item()->duration > 0 && TruncateToInt(UserInfo::Instance().GetResource(_type)) >= Item()->limit;
}

void UIResource::AttractorCoin() {
    // Another burst may land during a count. It does not start a second one on the same label; the
    // final `UpdateUi` shows whatever the balance is by then.
    if (_animPlaying)
        return;
    LogInfo("AttractorCoin Start");
    if (!_numLb)
        return;
    // The count starts from the label, because the balance already holds the new coins. "1,250"
    // reads as 1250.
    const int shown = ShownNumber(*_numLb, ',');
    LogInfo("Current count: {}", shown);
    const int balance = UserInfo::Instance().Coin();
    if (shown == balance)
        return;
    // Set before the count starts, so that the callback which clears it has the last word even if
    // it comes at once.
    _animPlaying = true;
    TimeManager::Instance().CountDown(*_numLb, shown, balance, _attractCoinDuration, Guarded([this] {
        _animPlaying = false;
        // The balance may have moved on meanwhile.
        UpdateUi();
    }));
    LogInfo("AttractorCoin End");
}

bool UIResource::StartUpdateCdTime() {
    // Stopping the old routine first keeps two of them from writing to the same label.
    _updateTimeRoutine.Stop();
    if (!_cdLb || _type != ID::Energy || !_isShowCdTime)
        return false;
    _updateTimeRoutine = StartRoutine(UpdateCdTimeRoutine());
    return true;
}

Routine UIResource::UpdateCdTimeRoutine() {
    while (_cdLb) {
        UpdateCdTime();
        co_await RealSeconds(1);
    }
}

void UIResource::UpdateCdTime() {
    const bool isUnlimited = UserInfo::Instance().IsUnlimitedEnergy();
    // The counter may have been enabled before the game data was loaded. Each pass tries for the
    // row again, and redraws once it is there.
    if (isUnlimited != _showsUnlimited || (!_resourceItem && TryLoadResourceItem(/*isNotify=*/false)))
        UpdateUi();
    const float seconds = SecondsLeft(isUnlimited ? ID::InfinityEnergy : ID::Energy);
    // Rounded up and held at 1 or more: 0.2 seconds shows as one second, and the label does not
    // reach zero while energy is still unlimited.
    if (isUnlimited)
        _cdLb->SetText(TimeFormat(std::max(std::ceil(seconds), 1.0f)));
    else
        _cdLb->SetText(IsFull() ? FullText : RegenerationText(seconds));
    if (_isPublishEvent)
        Bus().Publish(EvCountCdEnergyTime{.time = seconds});
}

// Rounds down, so 59.9 seconds gives "00:59" and 0.4 gives "00:00", while exactly 0 gives an empty
// text.
std::string RegenerationText(float seconds) {
    const int whole = FloorToInt(seconds);
    return seconds > 0 ? fmt::format("{:02}:{:02}", whole / SecondsPerMinute, whole % SecondsPerMinute) : "";
}

} // namespace peelbox

#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "game/data/ID.h"
#include "game/framework/stack/IKeyBack.h"
#include "game/framework/widgets/BasePopup.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
} // namespace engine

namespace peelbox {

class TrayVisual;
class UIButton;
struct EvLockGamePlayUi;
struct ResourceItem;

/// Sells a pack of a booster, a tray's place, or a hammer that opens a queue slot at once: for coins or for a video.
/// The level goes on behind it, and it leaves when that is won or lost.
class BuyBoosterController : public BasePopup, public IKeyBack {
public:
    static constexpr const char* NAME = "BuyBooster";

    /// Opens the popup and hands these to its `Init`.
    static void Open(ID booster, bool isUseImmediately = false, TrayVisual* clickedTray = nullptr,
                     bool clickAddSlot = false);
    void Init(ID booster, bool isUseImmediately = false, TrayVisual* clickedTray = nullptr, bool clickAddSlot = false);

    /// In coins.
    static int GetBoosterPrice(ID booster);
    static std::string_view GetFallbackSkinName(ID booster);
    std::string_view GetAdImpressionPlacementForBooster() const;

    void Show() override;
    void Hide(engine::Action action = {}) override;
    void OnKeyBack() override;

private:
    /// What the player gave for the offer.
    struct Payment {
        int coins = 0;
        bool isFromAds = false;
    };

    void OnWake() override;
    void ShowOffer();
    void OnLevelLocked(const EvLockGamePlayUi& event);
    void OnClickBtnX() { OnKeyBack(); }
    void OnClickBtnBuyByCoin();
    void OnClickBtnBuyByAds();
    void ClaimBooster(Payment payment);
    void UnlockTray(Payment payment) const;

    engine::Handle<engine::Text> _headerTxt;
    engine::Handle<engine::Text> _descTxt;
    engine::Handle<engine::Text> _qtyTxt;
    engine::Handle<engine::Text> _priceTxt;
    /// Shows a tray; a booster is shown by `animBoosters`, which has a skin for each.
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::ClipPlayer> _animBoosters;
    engine::Handle<UIButton> _btnX;
    engine::Handle<UIButton> _btnBuyByAds;
    engine::Handle<UIButton> _btnBuyByCoin;
    /// What `animBoosters` fades between.
    engine::Color _clearColor;
    engine::Color _whiteColor;

    ID _booster = ID::Hammer;
    engine::Asset<ResourceItem> _boosterInfo;
    engine::Handle<TrayVisual> _clickedTray;
    bool _isUseImmediately = false;
    bool _clickAddSlot = false;
    /// What was paid for is handed out when the popup has hidden, so nothing may cut that short.
    bool _isSold = false;

    ENGINE_FIELDS(BuyBoosterController, BasePopup, _headerTxt, _descTxt, _qtyTxt, _priceTxt, _icon, _animBoosters,
                  _btnX, _btnBuyByAds, _btnBuyByCoin, _clearColor, _whiteColor)
};

} // namespace peelbox

#pragma once

#include "game/framework/stack/IKeyBack.h"
#include "game/framework/widgets/BasePopup.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace peelbox {

class UIButton;
class UIResource;
struct EvCountCdEnergyTime;

/// Fills the energy up, for coins or a video. A refill in a lost level, or for a confirmed replay, restarts the level.
class RefillLifeController : public BasePopup, public IKeyBack {
public:
    static constexpr const char* NAME = "RefillLife";

    static void Open(bool isInHome, bool isShowBySettingReplay = false);
    void Init(bool isInHome, bool isShowBySettingReplay = false);
    /// Closes.
    void OnKeyBack() override;

    static int GetMaxEnergy();
    /// Always that of a full bar.
    static int GetRefillPrice();

private:
    void OnWake() override;
    void OnCountdown(const EvCountCdEnergyTime& event);
    /// Settles what has regenerated, and shows the time to the next energy.
    void RefreshCountdownUi();
    void UpdateCdTime(float time);

    void OnClickBtnX();
    void OnClickBtnRefillByAds();
    void OnClickBtnRefillByCoin();
    void RefillLife(bool isFromAds);
    void Leave(engine::Action onClosed = {});

    engine::Handle<UIResource> _coinUi;
    /// Its countdown is the one that this popup shows, so that the two never read the clock apart.
    engine::Handle<UIResource> _energyUi;
    /// Where the two counters go in a level, over the HUD's, whose layout is not home's.
    engine::Handle<engine::RectTransform> _levelCoinPlace;
    engine::Handle<engine::RectTransform> _levelEnergyPlace;
    engine::Handle<UIButton> _btnX;
    engine::Handle<UIButton> _btnRefillByAds;
    engine::Handle<UIButton> _btnRefillByCoin;
    engine::Handle<engine::Text> _priceTxt;
    engine::Handle<engine::Text> _lifeRemainsTxt;
    engine::Handle<engine::Text> _timeTxt;

    bool _isInHome = false;
    bool _isShowByReplay = false;
    /// Keeps a full bar from closing the popup ahead of the level's restart.
    bool _isRefilling = false;
    bool _isClosing = false;

    ENGINE_FIELDS(RefillLifeController, BasePopup, _coinUi, _energyUi, _levelCoinPlace, _levelEnergyPlace, _btnX,
                  _btnRefillByAds, _btnRefillByCoin, _priceTxt, _lifeRemainsTxt, _timeTxt)
};

} // namespace peelbox

#pragma once

#include "game/framework/stack/IKeyBack.h"
#include "game/framework/widgets/BasePopup.h"

namespace engine {
class RectTransform;
class Slider;
class Text;
} // namespace engine

namespace peelbox {

class UIButton;
struct EvAutoRevive;

/// Offers to go on with a lost level, for coins or a video. Giving up takes two presses of its close button.
class ReviveController : public BasePopup, public IKeyBack {
public:
    static constexpr const char* NAME = "Revive";

    /// `progressValue` is the share of the level's trays that is left, from 0 to 1.
    void Init(float progressValue);
    void OnKeyBack() override { OnClickBtnX(); }

    /// In coins, after `reviveTimes` earlier revives in the same level.
    static int RevivePrice(int reviveTimes);

private:
    void OnWake() override;
    void MultiScreen();
    void LayOutSpecialDeal();
    void FillProgress();
    void UpdatePrice();

    void OnClickBtnX();
    void OnClickBtnReviveByAds();
    void OnClickBtnReviveByCoin();
    void SwitchToReviveSure();
    void SetButtonsEnabled(bool enabled) const;
    void GiveUp();
    void Revive(bool isFromAds);
    void AutoRevive(const EvAutoRevive& event);

    engine::Handle<UIButton> _btnX;
    engine::Handle<UIButton> _btnReviveByAds;
    engine::Handle<UIButton> _btnReviveByCoin;
    engine::Handle<engine::Text> _coinReviveTxt;
    engine::Handle<engine::Text> _descTxt;
    engine::Handle<engine::Slider> _progressSlider;
    engine::Handle<engine::Text> _progressTxt;
    /// Moves down when no special deal is shown.
    engine::Handle<engine::RectTransform> _reviveInfoRect;
    engine::Handle<engine::RectTransform> _specialDealPackageRect;
    /// Slides from the offer to the warning.
    engine::Handle<engine::RectTransform> _layoutRect;
    /// These two, the bar and the description grow on a tall screen, by up to `maxMultiScale`.
    engine::Handle<engine::Node> _iconsRect;
    engine::Handle<engine::Node> _iconHeartRect;
    float _maxMultiScale = 1;
    float _switchDuration = 0;
    float _progressDuration = 0;

    int _coinToRevive = 0;
    float _progressValue = 0;
    float _baseDescFontSize = 0;
    /// It asks whether the player really gives up.
    bool _isSureRevive = false;

    ENGINE_FIELDS(ReviveController, BasePopup, _btnX, _btnReviveByAds, _btnReviveByCoin, _coinReviveTxt, _descTxt,
                  _progressSlider, _progressTxt, _reviveInfoRect, _specialDealPackageRect, _layoutRect, _iconsRect,
                  _iconHeartRect, _maxMultiScale, _switchDuration, _progressDuration)
};

} // namespace peelbox

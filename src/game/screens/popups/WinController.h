#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class ClipPlayer;
class Text;
} // namespace engine

namespace peelbox {

class CoinBarUi;
class UIButton;

/// Ends a won level: its coins are claimed, plainly or multiplied by a video, and the game goes on. It never closes
/// itself, as both ways out change the scene.
class WinController : public engine::Component {
public:
    static constexpr const char* NAME = "Win";

    /// `realLevel` is the authored level that was won, which the player's progress may have left by now.
    void Init(int realLevel);
    static int GetClaimedCoinByDifficulty(int levelDifficulty);
    int ClaimedCoin() const { return _claimedCoin; }

    /// Presses whichever plain claim is shown.
    void OnClickBtnContinue();
    void OnClickBtnContinueByAds() { OnClickBtnClaimCoinByAds(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void SetUpAnimation();
    void PlayShowAnimation();
    /// The blocks appear in the order of their `turn`.
    engine::Tween ScaleIn(engine::Node* block, int turn) const;
    void SetButtonsTouchable(bool touchable) const;

    void OnClickBtnClaimCoinAlone() { ClaimCoin(_claimedCoin, _coinAloneTf); }
    void OnClickBtnClaimCoin() { ClaimCoin(_claimedCoin, _coinTf); }
    void OnClickBtnClaimCoinByAds();
    void ClaimCoin(int value, engine::Node* source, bool isFromAds = false);
    CoinBarUi* GetVisibleWinCoinBar() const;
    static void CompleteWinFlowAfterInterstitial(bool success);

    engine::Handle<engine::Node> _topRect;
    engine::Handle<engine::Node> _centerRect;
    engine::Handle<engine::Node> _bottomRect;
    engine::Handle<engine::ClipPlayer> _headerAnim;
    engine::Handle<engine::ClipPlayer> _winAnim;
    /// Its canvas group keeps taps from the buttons during the show and after a claim.
    engine::Handle<engine::Node> _buttonsLayout;
    /// Each claim has a button, an amount, and a place that its coins fly from.
    engine::Handle<UIButton> _btnClaimCoinAlone;
    engine::Handle<engine::Text> _coinAloneTxt;
    engine::Handle<engine::Node> _coinAloneTf;
    engine::Handle<UIButton> _btnClaimCoin;
    engine::Handle<engine::Text> _coinTxt;
    engine::Handle<engine::Node> _coinTf;
    engine::Handle<UIButton> _btnClaimCoinByAds;
    engine::Handle<engine::Text> _claimTxt;
    engine::Handle<engine::Text> _coinAdsTxt;
    engine::Handle<engine::Node> _coinAdsTf;
    float _firstDelayDuration = 0;
    float _scaleDuration = 0;
    float _delayDuration = 0;

    int _claimedCoin = 0;
    bool _hasClaimed = false;

    ENGINE_FIELDS(WinController, Component, _topRect, _centerRect, _bottomRect, _headerAnim, _winAnim, _buttonsLayout,
                  _btnClaimCoinAlone, _coinAloneTxt, _coinAloneTf, _btnClaimCoin, _coinTxt, _coinTf, _btnClaimCoinByAds,
                  _claimTxt, _coinAdsTxt, _coinAdsTf, _firstDelayDuration, _scaleDuration, _delayDuration,
                  OnClickBtnContinue, OnClickBtnContinueByAds)
};

} // namespace peelbox

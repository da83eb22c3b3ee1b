#pragma once

#include "engine/core/Object.h"
#include "game/data/GamePlayMode.h"
#include "game/services/ads/AdPlacement.h"

#include <string>

namespace peelbox {

/// What is being played, and the gateway for the game's advert requests. Only the rewarded video reaches the player;
/// every other request reports success at once.
class GameService {
public:
    static GameService& Instance();

    GamePlayMode CurrentGameMode() const { return _currentGameMode; }
    void SetCurrentGameMode(GamePlayMode mode) { _currentGameMode = mode; }
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }
    bool UseSkipLevel() const { return _useSkipLevel; }
    void SetUseSkipLevel(bool use) { _useSkipLevel = use; }
    bool PlayFromHome() const { return _playFromHome; }
    void SetPlayFromHome(bool fromHome) { _playFromHome = fromHome; }
    bool IsInHome() const { return _isInHome; }
    void SetIsInHome(bool inHome) { _isInHome = inHome; }

    /// Both also clear `UseSkipLevel`.
    void PlayGameMode(GamePlayMode mode, int level, const engine::Action& callback = {});
    void PlayNextGame(const engine::Action& callback = {});

    void ShowAdInter(const AdCallback& callback, bool isResume, std::string_view placement, bool checkPreviousLevel);
    void ShowAdNotification(const AdCallback& callback, bool checkPreviousLevel, std::string_view placement);
    void ShowAdResume(const AdCallback& callback);
    void ShowAdRewarded(AdCallback callback, std::string placement);
    /// Opens "AdsBreak", which the caller closes. While one break runs, another request is dropped unanswered.
    void TriggerAdInter(AdCallback callback, bool isResume, std::string placement);
    void OnAdBreakClosed(const AdCallback& callback, std::string_view placement);

    /// Whether an offer is due at this level.
    bool CheckWillShowRatingPopup(int level) const;
    bool CheckWillShowNoAdsBundlePopup(int level) const;
    bool CheckWillShowSpecialDealPopup(int level) const;
    /// Never: the offer follows interstitials, and none is shown.
    bool CanShowNoAdsOffer() const;

    void ShowSpecialDealPopup();
    /// Opens the special deal and buys it at once.
    void GrantSpecialDealDirectly();
    void ShowNoAdsPopup();

private:
    GamePlayMode _currentGameMode = GamePlayMode::Normal;
    int _currentLevel = 0;
    bool _useSkipLevel = false;
    bool _playFromHome = false;
    bool _isInHome = false;
    bool _triggerAdsBreak = false;
};

} // namespace peelbox

#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Node.h"

#include <string>

// The payloads of the message bus: `engine::Bus().Publish(EvLockGamePlayUi{.isLock = true})`.
namespace peelbox {

enum class ID;

/// A resource was set, and its counters should redraw.
struct EvResource {
    ID id{};
    float quantity = 0;
};

/// Asks a resource's counter to fly coins to itself from `target`.
struct EvAttractor {
    ID id{};
    engine::Handle<engine::Node> target;
};

/// Sent once a second by the energy counter.
struct EvCountCdEnergyTime {
    /// Seconds left; 0 when no countdown runs.
    float time = 0;
};

/// The level is won or lost, and its interface takes no touches; or it was revived.
struct EvLockGamePlayUi {
    bool isLock = false;
};

/// A booster's introduction masks the level's interface.
struct EvLockGamePlayUiForIntroBooster {
    bool isLock = false;
};

/// While locked, only the button of `booster` takes touches.
struct EvLockUiInBoosterTutorial {
    bool isLock = false;
    ID booster{};
};

/// Boosters cannot be used while a blocked tape shakes.
struct EvLockUseBooster {
    bool isLock = false;
};

/// A booster is at work, and the buttons are grey.
struct EvLockBoosterByGrayState {
    bool isLock = false;
};

/// The level is set up, and its interface moves in.
struct EvAnimStartGameUi {
    bool isRun = false;
};

/// The level is won, and its interface moves out.
struct EvAnimEndGameUi {
    bool isRun = false;
};

/// The level is about to be set up again.
struct EvReplayGame {
    bool isReplay = false;
};

/// Pauses the level, whatever the flag says.
struct EvPauseGame {
    bool isPause = false;
};

/// The level's tape count changed.
struct EvUpdateNumberCompletedTapes {
    EvUpdateNumberCompletedTapes() = default;
    EvUpdateNumberCompletedTapes(int total, int completed)
        : value(completed), maxValue(total), completedTapes(completed), totalTapes(total) {}

    int value = 0;
    int maxValue = 0;
    int completedTapes = 0;
    int totalTapes = 0;
    int currentTapePercentageIndex = 0;
};

/// Another tenth of the level's tapes is done.
struct EvUpdateLevelProgression {
    /// 1 to 10.
    int currentTapePercentageIndex = 0;
};

/// A popup began to appear; a toast that is showing hides at once.
struct EvPopupShown {};

/// The refill popup opened or closed over the home screen.
struct EvShowRefillPopupInHome {
    bool isShowInHome = false;
};

/// Asks the home screen for its shop tab.
struct EvShowShopInHome {
    bool isShow = false;
};

/// Asks the home screen's bottom bar to remove itself.
struct BottomHomePanelEvent {
    bool destroy = false;
};

/// A special deal was bought, which revives the lost level.
struct EvAutoRevive {
    bool isRevive = false;
};

/// A no-adverts item was granted.
struct BuyNoAdsEvent {
    bool isBuyNoAds = false;
};

/// A special deal was granted.
struct BuySpecialDealsEvent {
    bool isBuySpecialPack = false;
};

/// A purchase started or finished granting.
struct ShopEvent {
    bool showMask = false;
    bool removeAds = false;
    bool removeAdsBundle = false;
};

/// The banner advert appeared or went.
struct AdBannerEvent {
    bool showBanner = false;
};

/// Sent once the game's data is loaded.
struct InitAdEvent {
    bool onAOAOpened = false;
    bool initCompleted = false;
    bool loadDataCompleted = false;
};

/// What the store is told of the loading of the game's data.
struct EvLoadData {
    bool completed = false;
    bool onAOAOpened = false;
    bool loadDataCompleted = false;
};

/// A scene could not be loaded, and the one that asked for it stays.
struct EvSceneLoadFailed {
    std::string sceneName;
};

} // namespace peelbox

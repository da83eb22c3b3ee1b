#pragma once

#include "engine/core/Describe.h"
#include "game/data/FeatureType.h"
#include "game/data/sheets/Rows.h"

#include <vector>

namespace peelbox {

struct GeneralConfig {
    /// The shop's free coins are this many plus 100.
    int freeCoin = 0;
    /// Seconds between free coins.
    int freeCoinDuration = 0;
    /// The cap that the refill popup shows, when above 0.
    int numberMaxEnergy = 0;
    std::vector<SpritePath> loadingBackground;

    ENGINE_RECORD(GeneralConfig, freeCoin, freeCoinDuration, numberMaxEnergy, loadingBackground)
};

struct GameConfig {
    /// Seconds that a revive gives a timed level.
    int timesAddInReviveByAds = 0;
    int timesAddInReviveByCoin = 0;
    /// A new roll grows from this share of its size, over `timeScaleRoll` seconds.
    float startScaleRoll = 1;
    float timeScaleRoll = 0;

    ENGINE_RECORD(GameConfig, timesAddInReviveByAds, timesAddInReviveByCoin, startScaleRoll, timeScaleRoll)
};

struct LevelConfig {
    /// The last authored level.
    int maxLevel = 0;
    /// Never picked again as a loop level.
    std::vector<int> ignoreLoopLevels;

    ENGINE_RECORD(LevelConfig, maxLevel, ignoreLoopLevels)
};

struct BoosterConfig {
    /// Whether disabled and locked buttons wear the canvas's grey material.
    bool grayButtonMaterial = false;

    ENGINE_RECORD(BoosterConfig, grayButtonMaterial)
};

/// The popups that the home screen offers, in order.
struct LobbyPopup {
    std::vector<FeatureType> lobby;

    ENGINE_RECORD(LobbyPopup, lobby)
};

} // namespace peelbox

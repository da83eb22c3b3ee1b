#pragma once

#include "game/data/AudioGroup.h"
#include "game/data/GamePlayMode.h"
#include "game/data/save/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peelbox {

/// A stored level or counter is cut to this, which leaves room to count on from it.
constexpr int HighestCount = 1'000'000'000;

struct GameSettings {
    bool vibration = false;
    bool sfx = false;
    bool music = false;
    /// A factor on the speed at which the model turns.
    float cameraSensitivity = 0;
};

struct TutorialInfo {
    int curTutId = 0;
    int curStepId = 0;
    bool isDoneTutorial = false;
};

/// How much of one resource the player holds. Its times are time stamps, in seconds.
struct ResourceData {
    float value = 0;
    /// From when the next regeneration step is counted; 0 when it was never set.
    double lastTimeBonus = 0;
    /// When unlimited energy ends; 0 when none runs.
    double finishTimeBonus = 0;
};

/// All that is saved of one profile. An absent member is saved as null, which is not the same as an empty one.
struct UserData {
    std::int64_t lastUpdated = 0;
    double lastSaveTime = 0;

    // The profile's.
    std::optional<OrderedMap<int, ResourceData>> resources;
    std::optional<OrderedMap<AudioGroup, float>> volumes;
    std::optional<GameSettings> gameSettings;
    std::optional<TutorialInfo> tutorialInfo;
    std::optional<std::vector<int>> listNewCollectionItems;
    std::optional<std::vector<int>> listClaimedBooster;
    std::optional<std::vector<int>> listUsedBooster;
    std::optional<std::vector<std::string>> transactions;
    double nextTimeGetFreeCoin = 0;
    int numberUsedReward = 0;
    bool hasReviewed = false;
    bool hasRequestedNotificationPermission = false;

    // The level progression's.
    int level = 0;
    int lastLevel = 0;
    int loopIndex = 0;
    std::optional<OrderedMap<int, std::optional<std::vector<int>>>> recentLoopLevelsByDifficulty;
    std::optional<OrderedMap<int, int>> loopLevelHistory;

    // The play statistics'.
    int iapCount = 0;
    std::optional<std::string> lastLoginDate;
    int activeDays = 0;
    int winStreak = 0;
    int lastGameLevel = 0;
    int playIndex = 0;
    float levelPlayTime = 0;
    GamePlayMode lastGameMode = GamePlayMode::Normal;
    bool isFirstBannerShown = false;
    bool isFirstInterShown = false;
    bool isFirstRewardedShown = false;
    std::optional<OrderedMap<std::string, int>> playIndexHistory;

    // Nothing changes these: they are written back as they were read.
    std::optional<std::vector<int>> recentPlayedLevels;
    std::optional<std::vector<int>> recentLoopLevels;
    int currentTutorialStep = 0;
    int lastShowRatingLevel = 0;
    int loseIndex = 0;
    bool enableResumeAd = false;
    bool removeAds = false;
    bool firstPlay = false;
    bool isRating = false;
    bool isUnlimitedEnergy = false;
    bool hasOpenedSpecialDeals = false;
    bool hasOpenedNoAdsPack = false;
    bool isRestoredPurchase = false;
    bool firstOpenGame = false;
    bool firstShowInter = false;
    bool lastUseEnergyRemote = false;
};

/// The record of a new profile.
UserData NewUserData(bool music);

/// The `lastUpdated` of a moment given in microseconds since 1970: 100 ns ticks since the year 1, with the top bit set.
std::int64_t ToBinaryDate(std::int64_t universalMicroseconds);
/// The ticks alone, by which two such moments compare.
std::int64_t BinaryDateTicks(std::int64_t binaryDate);

} // namespace peelbox

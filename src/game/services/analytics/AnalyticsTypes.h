/*
 * Fixes the words in which the game reports levels, resources, purchases, settings and tutorials.
 * `DataBucket` takes them as parameter types, and being scoped enums they do not convert to one
 * another, so most mixed-up arguments fail to compile.
 */
#pragma once

#include "engine/core/Describe.h"

namespace peelbox {

/// How a level ended.
enum class ResultType { Win, Lose, Quit };
// The list repeats the enumerators by hand, so a change to the enum has to be made here as well.
ENGINE_ENUM(ResultType, Win, Lose, Quit)

/// Why a level was lost, which is also the kind of its revive.
enum class ELoseBy { Null, OutOfMove, TimeUp, Retry, Other };
ENGINE_ENUM(ELoseBy, Null, OutOfMove, TimeUp, Retry, Other)

enum class ResourceEarnPlacement {
    IngameAddBooster,
    AddSlot,
    IngameAddCoin,
    ReviveLevel,
    LevelWin,
    LevelWinMultiCoin,
    StartGame,
    CollectionReward,
    HomeIcon,
    HomeShop,
    IngameShop,
    HomePopup,
    RefillLife,
    IngamePopup,
    IngameIcon,
};
enum class ResourceEarnReason { Reward, Exchange, Purchase, WatchAds };
// `Null` is the default argument of `DataBucket::ResourceEarn`, for callers with no finer place to
// give.
enum class EResourceEarnPlacementDetail { Null, IngameAddBooster };

// Shares `AddSlot` and `ReviveLevel` with the earning placements, yet a value of one enum cannot
// stand in for the other.
enum class ResourceSpendPlacement {
    BuyHammer,
    BuyBroom,
    BuyScissors,
    AddTray,
    AddSlot,
    RefillHeart,
    ReviveLevel,
    UseBooster,
};
enum class ResourceSpendReason { Exchange, Use };
enum class EResourceSpendPlacementDetail { Null, UseBooster };

enum class IAPPlacement { HomeIcon, HomeShop, HomePopup, IngameShop, IngameBooster, IngameIcon, IngamePopup };
ENGINE_ENUM(IAPPlacement, HomeIcon, HomeShop, HomePopup, IngameShop, IngameBooster, IngameIcon, IngamePopup)
enum class IAPTriggerTypeEnum { Popup, Click };
ENGINE_ENUM(IAPTriggerTypeEnum, Popup, Click)

enum class EFeatureName { Null, Collection };

enum class ESettingName { Music, Sound, Haptics };
// `SettingChange` takes two of these, previous before current, and the compiler cannot notice a
// swap.
enum class ESettingValue { On, Off };

enum class ETutorialName { FirstOpen, UnlockBoosterHammer, UnlockBoosterScissors, UnlockBoosterBroom };
enum class ETutorialActionName { Start, Finish, Tap1, Tap2, Tap3, Hold, Swipe, Claim, UseBooster };

} // namespace peelbox

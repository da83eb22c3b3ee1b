#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Describe.h"
#include "game/data/ID.h"

#include <string>
#include <vector>

namespace engine {
class Data;
class Sprite;
} // namespace engine

namespace peelbox {

/// A picture that is loaded only when it is shown. In a row it is written as the resource's path.
struct SpritePath {
    std::string path;

    /// Null for an empty path or a missing picture.
    engine::Asset<engine::Sprite> Load() const;
};
void Read(const engine::Data& data, SpritePath& sprite);

/// What the rows of every sheet have.
struct BaseItem {
    /// Unique within its sheet.
    std::string id;
    std::string name;
    std::string desc;
    SpritePath icon;

    /// `id` as a number; 0 when it is none.
    int Id() const;

    ENGINE_RECORD(BaseItem, id, name, desc, icon)
};

/// One authored level; `icon` is its thumbnail. It is also the loose row "data/<level + LevelIdOffset>".
struct LevelItem : BaseItem {
    int level = 0;
    /// The number of a `LoopDifficulty`.
    int difficulty = 0;
    std::string topicName;
    int collectionId = 0;
    SpritePath unlockedCollectionIcon;
    SpritePath lockedCollectionIcon;

    ENGINE_FIELDS(LevelItem, BaseItem, level, difficulty, topicName, collectionId, unlockedCollectionIcon,
                  lockedCollectionIcon)
};

/// A level's number plus this is the id of its stuck-point row, and the name of its loose row.
constexpr int LevelIdOffset = 100000;

/// The rules and texts of one resource; its id is the number of an `ID`.
struct ResourceItem : BaseItem {
    static constexpr int NoLimit = -1;

    /// The most that the player can hold, and up to which it regenerates.
    int limit = NoLimit;
    /// Seconds per regeneration step; 0 for none.
    int duration = 0;
    /// Gained per regeneration step.
    int bonus = 0;
    /// In coins, for `buyQuantity` of it.
    int price = 0;
    int buyQuantity = 0;
    /// The level that introduces a booster.
    int levelUnlock = 0;
    std::string introDesc;
    std::string usingDesc;
    std::string buyDesc;
    SpritePath buyIcon;
    std::string skinName;

    ENGINE_FIELDS(ResourceItem, BaseItem, limit, duration, bonus, price, buyQuantity, levelUnlock, introDesc, usingDesc,
                  buyDesc, buyIcon, skinName)
};

/// Null while there is no game data, or it has no such row.
engine::Asset<ResourceItem> FindResourceItem(ID id);

/// A quantity of a resource, in a store row or a reward.
struct ResItem {
    ID resId = ID::Coin;
    int quantity = 0;

    /// The resource's row; null when the game data has none.
    engine::Asset<ResourceItem> Resolve() const { return FindResourceItem(resId); }

    ENGINE_RECORD(ResItem, resId, quantity)
};

enum class StoreType { NoAds, Bundles, Coins, EndGame };
ENGINE_ENUM(StoreType, NoAds, Bundles, Coins, EndGame)

enum class ProductType { Consumable, NonConsumable, Subscription };
ENGINE_ENUM(ProductType, Consumable, NonConsumable, Subscription)

/// One product of the shop.
struct StoreItem : BaseItem {
    std::vector<ResItem> items;
    StoreType type = StoreType::NoAds;
    std::string sku;
    ProductType productType = ProductType::Consumable;
    /// Percent.
    int discountRate = 0;
    /// Shown when the store names no price.
    float defaultPrice = 0;

    ENGINE_FIELDS(StoreItem, BaseItem, items, type, sku, productType, discountRate, defaultPrice)
};

/// A reminder to open the game.
struct Notify : BaseItem {
    std::string title;
    std::string message;
    /// Seconds after local midnight.
    double deliveryTime = 0;
    /// Seconds between repeats.
    double interval = 0;
    int groupId = 0;

    ENGINE_FIELDS(Notify, BaseItem, title, message, deliveryTime, interval, groupId)
};

/// From `progress` percent of a level's tapes on, new trays prefer a colour that costs `minimum` to `maximum`.
struct LevelProgress {
    int progress = 0;
    int minimum = 0;
    int maximum = 0;
    int priority = 0;

    bool operator==(const LevelProgress&) const = default;

    ENGINE_RECORD(LevelProgress, progress, minimum, maximum, priority)
};

/// Where one level tightens.
struct TapeStuckPoint : BaseItem {
    int level = 0;
    std::vector<LevelProgress> progresses;
    int difficulty = 0;
    int totalTape = 0;

    ENGINE_FIELDS(TapeStuckPoint, BaseItem, level, progresses, difficulty, totalTape)
};

/// Rows in their authored order, none of them null.
template <class Row>
using Sheet = std::vector<engine::Asset<Row>>;

} // namespace peelbox

#pragma once

#include "game/data/CoinBar.h"
#include "game/data/sheets/Configs.h"
#include "game/data/sheets/RemoteStuckPoints.h"
#include "game/data/sheets/SheetContainer.h"
#include "game/framework/Singleton.h"

#include <map>
#include <optional>
#include <variant>

namespace peelbox {

/// Owns the read-only game data for the whole run: the sheets, the tuning records and the lookups over them.
class DataManager : public PersistentSingleton<DataManager> {
public:
    using StoreMap = std::map<std::string, Sheet<StoreItem>, std::less<>>;

    /// Like `Instance`, but it also adopts an inactive one, and logs an error instead of creating one.
    static DataManager* EnsureInstance();

    /// When nothing could be read, it logs why and leaves `IsDataLoaded` false.
    void LoadData();
    bool IsDataLoaded() const { return _isDataLoaded; }

    /// The last authored level.
    int MaxLevel() const;
    const Sheet<LevelItem>& LevelList() const { return _levelItems; }
    /// The levels that are never picked as loop levels.
    std::vector<int> CompletedLevels() const;
    /// By authored level; null and 0 when it has no row.
    engine::Asset<LevelItem> GetLevelItemByLevel(int level);
    int GetLevelDifficulty(int level);
    /// Always fails, leaving 1 in `difficulty`.
    bool TryGetLevelDifficulty(int level, int& difficulty) const;
    /// The authored level that is played for a level number.
    int GetRealLevelBaseOnLevel(int level) const;
    /// An authored level's stuck points.
    std::vector<LevelProgress> GetLevelProgressByLevel(int level) const;
    /// The percentage that the trays go by while no level runs.
    int CurLevelProgress() const { return _curLevelProgress; }

    const Sheet<Notify>& NotifyList() const { return _notify; }
    const Sheet<StoreItem>& StoreList() const { return _storeList; }
    /// The store rows by the name of their type.
    const StoreMap& Stores() const { return _stores; }

    /// Null when the id is unknown, which `isNotify` logs, or belongs to another kind of row.
    template <class Row>
    engine::Asset<Row> GetItemById(int id, bool isNotify = false) const {
        const auto* row = std::get_if<engine::Asset<Row>>(FindItem(id, isNotify));
        return row ? *row : nullptr;
    }
    engine::Asset<ResourceItem> GetResourceItem(ID id, bool isNotify = false) const {
        return GetItemById<ResourceItem>(ToInt(id), isNotify);
    }

    /// The container's sheet of such rows; null before the first load, and for rows that no sheet holds.
    template <class Row>
    const Sheet<Row>* GetSheetData(bool isNotify = false) const {
        if (!HasContainer(isNotify))
            return nullptr;
        const Sheet<Row>* sheet = MatchSheet<Row>(std::nullopt);
        if (!sheet && isNotify)
            WarnOfMissingSheet(typeid(Row));
        return sheet;
    }
    template <class Row>
    const Sheet<Row>* FindSheet(std::string_view name) const {
        return HasContainer(true) ? MatchSheet<Row>(name) : nullptr;
    }

    /// Each record may be missing.
    const GeneralConfig* GetGeneralConfig() const { return _generalConfig.get(); }
    const GameConfig* GetGameConfig() const { return _gameConfig.get(); }
    const LevelConfig* GetLevelConfig() const { return _levelConfig.get(); }
    const BoosterConfig* GetBoosterConfig() const { return _boosterConfig.get(); }
    const LobbyPopup* GetLobbyPopup() const { return _lobbyPopup ? &*_lobbyPopup : nullptr; }

    /// Whether disabled and locked buttons turn grey; false without the manager or its `BoosterConfig`.
    static bool UiGray();
    int FreeCoinAmount() const { return _generalConfig ? _generalConfig->freeCoin : 0; }
    /// Each picks at random, and warns when there is nothing to pick from.
    std::optional<std::string> GetName() const;
    engine::Asset<engine::Sprite> GetBgLoading() const;

    /// Finds the coin bars anew, inactive ones included, and orders them from the shallowest to the deepest.
    void GetListCoinUiActive();
    /// As last found. The home screen reorders it to steer the coins.
    std::vector<engine::Handle<CoinBar>>& ListCoinsUiActive() { return _listCoinsUiActive; }
    /// Lets coins fly from `source` to the last bar that prefers them, or else to the last that can take them.
    void OnAttractorCoin(engine::Node* source);

private:
    using Item = std::variant<engine::Asset<ResourceItem>, engine::Asset<StoreItem>, engine::Asset<TapeStuckPoint>,
                              engine::Asset<LevelItem>>;

    /// The save manager's first load reads `MaxLevel`.
    int ExecutionOrder() const override { return -10000; }
    void OnWake() override;

    bool LoadContainer();
    void IndexRows();
    void EnsureLevelItemsLoaded();
    engine::Routine LoadConfigStuckPoints();
    void ApplyRemoteConfigStuckPoints();
    const Item* FindItem(int id, bool isNotify) const;
    bool HasContainer(bool isNotify) const;
    static void WarnOfMissingSheet(const std::type_info& row);

    template <class Row>
    const Sheet<Row>* MatchSheet(std::optional<std::string_view> wantedName) const {
        const Sheet<Row>* found = nullptr;
        SheetContainer::ForEachSheet(*_container, [&]<class Other>(std::string_view name, const Sheet<Other>& sheet) {
            if constexpr (std::same_as<Other, Row>)
                found = wantedName.value_or(name) == name ? &sheet : nullptr;
        });
        return found;
    }

    std::string _path = "data/_Container";
    engine::Asset<GeneralConfig> _generalConfig;
    engine::Asset<GameConfig> _gameConfig;
    engine::Asset<LevelConfig> _levelConfig;
    engine::Asset<BoosterConfig> _boosterConfig;
    std::optional<LobbyPopup> _lobbyPopup;
    std::vector<std::string> _names;
    int _curLevelProgress = 0;

    std::optional<SheetContainer> _container;
    /// Absent until the first load.
    std::optional<std::map<int, Item>> _itemsById;
    Sheet<Notify> _notify;
    Sheet<StoreItem> _storeList;
    Sheet<TapeStuckPoint> _tapeStuckPoints;
    Sheet<LevelItem> _levelItems;
    StoreMap _stores;
    std::vector<CloneTapeStuckPoint> _configStuckPoints;
    std::vector<engine::Handle<CoinBar>> _listCoinsUiActive;
    bool _isDataLoaded = false;

    ENGINE_FIELDS(DataManager, PersistentSingleton<DataManager>, _path, _generalConfig, _gameConfig, _levelConfig,
                  _boosterConfig, _lobbyPopup, _names, _curLevelProgress)
};

} // namespace peelbox

/*
 * Fills the data manager from the game's resources, then lets remote values take precedence for
 * the stuck points. `LoadData` reads the container, falls back to single rows when it cannot be
 * baked, and has `IndexRows` copy the sheets into the lists and the id index that the lookups
 * read. A routine then waits for the remote configuration, so the sheets' stuck points serve until
 * it arrives.
 */
#include "engine/assets/ResourceStore.h"
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/Events.h"
#include "game/services/remote/FirebaseManager.h"
#include "game/services/remote/QMData.h"

namespace peelbox {

using namespace engine;

namespace {

constexpr std::string_view UsualContainerPath = "Data/_Container";

std::optional<Document> ReadContainerFile(std::string_view path) {
    // `HasFile` is asked with the extension, `ReadDocument` without it. The usual path differs
    // from the default of `_path` only in the capital D, which matters where file names are
    // case-sensitive.
    return Resources().ReadDocument(Resources().HasFile(std::string(path) + ".json") ? path : UsualContainerPath);
}

DataManager::StoreMap BuildStoresByType(const Sheet<StoreItem>& rows) {
    DataManager::StoreMap stores;
    for (const Asset<StoreItem>& row : rows) {
        const std::string key(EnumName(row->type));
        // Must run before `[]` adds the key, or each type would be logged as existing.
        LogInfo("{}{};", stores.contains(key) ? "Key Exists:" : "Key Added:", key);
        stores[key].push_back(row);
    }
    for (const auto& [key, ofType] : stores)
        LogInfo("{} : {}", key, ofType.size());
    return stores;
}

} // namespace

void DataManager::LoadData() {
    // From here on an unknown id counts as not found rather than as a missing dictionary, even if
    // the load fails.
    _itemsById.emplace();
    _isDataLoaded = false;
    const double startedAt = RealTime();
    if (!LoadContainer()) {
        // Even then the levels may be restored from loose rows; nothing is published and
        // `IsDataLoaded` stays false.
        EnsureLevelItemsLoaded();
        return;
    }
    IndexRows();
    LogInfo("Data loaded in {:.0f}ms", (RealTime() - startedAt) * 1000);

    if (_lobbyPopup)
        _lobbyPopup->lobby = {FeatureType::StarterPack, FeatureType::NoAdsBundles, FeatureType::Rating};
    Bus().Publish(InitAdEvent{.loadDataCompleted = true});
    _isDataLoaded = true;
    UserInfo::Instance().CheckEnergy();
    StartRoutine(LoadConfigStuckPoints());
}

bool DataManager::LoadContainer() {
    SheetContainer& container = _container.emplace();
    try {
        const std::optional<Document> file = ReadContainerFile(_path);
        if (!file) {
            LogError("DataManager.LoadData could not find the data container at '{}'.", _path);
            return false;
        }
        if (container.Bake(file->Root()))
            return true;
    } catch (const std::exception& failure) {
        LogWarning("DataManager.LoadData bake failed, falling back to direct row loading. {}", failure.what());
        if (container.TryBuildContainerFromResources())
            return true;
    }
    LogWarning("DataManager.LoadData bake returned false, falling back to direct row loading.");
    if (container.TryBuildContainerFromResources())
        return true;
    LogError("DataManager.LoadData failed to restore any valid sheet data.");
    return false;
}

void DataManager::IndexRows() {
    const SheetContainer& sheets = _container.value();
    _notify = sheets.notify;
    _storeList = sheets.storeItem;
    _tapeStuckPoints = sheets.tapeStuckPoint;
    _levelItems = sheets.levelItem;
    // Drops the remote points of an earlier load until the routine applies them anew.
    _configStuckPoints.clear();

    // Of two resource rows with one id the first counts; in the other sheets the last does.
    std::map<int, Item>& items = _itemsById.value();
    for (const Asset<ResourceItem>& row : sheets.resource)
        items.try_emplace(row->Id(), row);
    const auto overwrite = [&](const auto& sheet) {
        for (const auto& row : sheet)
            items.insert_or_assign(row->Id(), row);
    };
    // Later sheets win a shared id: a level row replaces a resource row, and asking for that id as
    // a `ResourceItem` then gives null.
    overwrite(_storeList);
    overwrite(_tapeStuckPoints);
    overwrite(_levelItems);
    _stores = BuildStoresByType(_storeList);
}

void DataManager::EnsureLevelItemsLoaded() {
    if (!_levelItems.empty())
        return;
    // Loose rows go into the list but not into `_itemsById`, so `GetItemById` does not find them.
    _levelItems = LoadLooseLevelRows();
    if (_levelItems.empty())
        LogWarning("DataManager could not restore any level rows.");
}

Routine DataManager::LoadConfigStuckPoints() {
    co_await Until([] {
        const FirebaseManager* remote = FirebaseManager::TryGetInstance();
        return remote && remote->IsFetchRemoteConfigDone();
    });
    co_await EndOfFrame();
    ApplyRemoteConfigStuckPoints();
}

void DataManager::ApplyRemoteConfigStuckPoints() {
    try {
        // The list is replaced whole once parsing has succeeded; no result or a `ContentError`
        // leaves it as it was.
        if (auto points = ParseRemoteStuckPoints(QMData::GetStringData("spawn_point_test").value_or("")))
            _configStuckPoints = std::move(*points);
    } catch (const ContentError& fault) {
        LogWarning("The remote stuck points are malformed, so the sheets stay in use. {}", fault.what());
    }
}

} // namespace peelbox

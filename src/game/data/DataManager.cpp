/*
 * Answers questions about the loaded game data, and steers coins to the counters on screen.
 * Lookups read the sheets, records and id index that `LoadData` fills, and give a default, null or
 * an empty list when something is absent. The coin bars are a separate cached list:
 * `GetListCoinUiActive` collects and sorts it, and `OnAttractorCoin` uses it as it stands.
 */
#include "game/data/DataManager.h"

#include "engine/assets/Registration.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "game/data/profile/UserLevelInfo.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(DataManager);

namespace {

/// Shallower bars come first; the instance id only makes the order certain.
std::tuple<int, int, int> PlaceOf(const CoinBar* bar) {
    const Node& node = bar->GetNode();
    int depth = 0;
    for (const Node* above = node.Parent(); above; above = above->Parent())
        ++depth;
    // Sibling indices are compared across parents at equal depth; a root node counts as 0.
    return {depth, node.Parent() ? node.SiblingIndex() : 0, bar->InstanceId()};
}

const CoinBar* LastBarThat(const std::vector<Handle<CoinBar>>& bars, bool (CoinBar::*test)() const) {
    // Searching backwards finds the deepest match in a freshly sorted list, and skips handles that
    // are null.
    const auto found = std::find_if(bars.rbegin(), bars.rend(), [&](CoinBar* bar) { return bar && (bar->*test)(); });
    return found != bars.rend() ? found->Get() : nullptr;
}

} // namespace

DataManager* DataManager::EnsureInstance() {
    if (HasInstance())
        return TryGetInstance();
    auto* found = FindInScene<DataManager>(Inactive::Include);
    if (!found) {
        LogError("DataManager.EnsureInstance failed: no DataManager exists in the current loaded scenes.");
        return nullptr;
    }
    // Stored first: leaving an inactive parent wakes it.
    Stored() = found;
    found->GetNode().SetParent(nullptr);
    found->GetNode().KeepAcrossScenes();
    return found;
}

void DataManager::OnWake() {
    PersistentSingleton::OnWake();
    if (IsInstance())
        LogInfo("DataManager is up. active={}, scene={}", BoolText(GetNode().IsActiveInScene()),
                Scenes().ActiveScene());
}

int DataManager::MaxLevel() const {
    // A config wins whatever its number; without one, the row count equals the last level if the
    // rows are numbered from 1 without gaps.
    return _levelConfig ? _levelConfig->maxLevel : static_cast<int>(_levelItems.size());
}

std::vector<int> DataManager::CompletedLevels() const {
    return _levelConfig ? _levelConfig->ignoreLoopLevels : std::vector<int>();
}

Asset<LevelItem> DataManager::GetLevelItemByLevel(int level) {
    // Tries the loose rows if there are none yet, so a level can be found even after a failed
    // `LoadData`.
    EnsureLevelItemsLoaded();
    const auto row = std::ranges::find(_levelItems, level, &LevelItem::level);
    return row != _levelItems.end() ? *row : nullptr;
}

int DataManager::GetLevelDifficulty(int level) {
    const Asset<LevelItem> row = GetLevelItemByLevel(level);
    return row ? row->difficulty : 0;
}

bool DataManager::TryGetLevelDifficulty(int /*level*/, int& difficulty) const {
    difficulty = 1;
    return false;
}

int DataManager::GetRealLevelBaseOnLevel(int level) const {
    return UserLevelInfo::Instance().GetRealLevelForInfo(level, MaxLevel());
}

std::vector<LevelProgress> DataManager::GetLevelProgressByLevel(int level) const {
    // Remote points win over the sheet's, even when their list is empty; the id lookup comes last,
    // where level 7 means id 7 + `LevelIdOffset`.
    const auto remote = std::ranges::find(_configStuckPoints, level, &CloneTapeStuckPoint::level);
    if (remote != _configStuckPoints.end())
        return remote->progresses;
    const auto listed = std::ranges::find(_tapeStuckPoints, level, &TapeStuckPoint::level);
    if (listed != _tapeStuckPoints.end())
        return (*listed)->progresses;
    const Asset<TapeStuckPoint> row = GetItemById<TapeStuckPoint>(level + LevelIdOffset);
    return row ? row->progresses : std::vector<LevelProgress>();
}

const DataManager::Item* DataManager::FindItem(int id, bool isNotify) const {
    if (!_itemsById) {
        if (isNotify)
            LogError("Data dictionary is null");
        return nullptr;
    }
    const auto item = _itemsById->find(id);
    // The pointer leads into `_itemsById` and dies with the next `LoadData`, which replaces the
    // map; `GetItemById` copies the asset out.
    if (item != _itemsById->end())
        return &item->second;
    if (isNotify)
        LogWarning("Item with ID {} not found", id);
    return nullptr;
}

bool DataManager::HasContainer(bool isNotify) const {
    if (!_container && isNotify)
        LogError("SheetContainer is null");
    // True from the first `LoadContainer` on, even if that failed, so the sheets may still be
    // empty.
    return _container.has_value();
}

void DataManager::WarnOfMissingSheet(const std::type_info& row) {
    LogWarning("Sheet of type {}Sheet not found", TypeName(row));
}

bool DataManager::UiGray() {
    const DataManager* data = TryGetInstance();
    const BoosterConfig* config = data ? data->GetBoosterConfig() : nullptr;
    return config && config->grayButtonMaterial;
}

std::optional<std::string> DataManager::GetName() const {
    if (!_names.empty())
        return Dice().Pick(_names);
    LogWarning("Name list is empty or null");
    return std::nullopt;
}

Asset<Sprite> DataManager::GetBgLoading() const {
    if (_generalConfig && !_generalConfig->loadingBackground.empty())
        return Dice().Pick(_generalConfig->loadingBackground).Load();
    LogWarning("LoadingBackground list is empty or null");
    return nullptr;
}

void DataManager::GetListCoinUiActive() {
    std::vector<CoinBar*> bars = FindAllInScene<CoinBar>(Inactive::Include);
    std::ranges::sort(bars, {}, PlaceOf);
    _listCoinsUiActive.assign(bars.begin(), bars.end());
}

void DataManager::OnAttractorCoin(Node* source) {
    // A copy, because a bar that is told may have the list rebuilt.
    const std::vector<Handle<CoinBar>> bars = _listCoinsUiActive;
    // The first pass covers the whole list, so a shallow bar that prefers coins beats a deeper one
    // that can merely take them.
    const CoinBar* chosen = LastBarThat(bars, &CoinBar::IsPreferredCoinAttractTarget);
    if (!chosen)
        chosen = LastBarThat(bars, &CoinBar::CanPlayCoinAttractAnimation);
    // With no match `chosen` is null, and each bar that still exists hears that it was not chosen.
    for (CoinBar* bar : bars) {
        if (bar)
            bar->OnAttractCoin(bar == chosen, source);
    }
}

} // namespace peelbox

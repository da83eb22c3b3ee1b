/*
 * Moves the profile between its members and the saved record, and mirrors the main values in plain
 * keys of the store. Loading takes the record first, then lets the plain keys overwrite it, and
 * only then applies the volumes and checks energy. Saving fills the record and then writes the
 * keys.
 */
#include "engine/core/Strings.h"
#include "engine/device/KeyValueStore.h"
#include "engine/scene/World.h"
#include "game/data/profile/UserInfo.h"

#include <fmt/core.h>

namespace peelbox {

using namespace engine;

namespace {

constexpr std::string_view TutorialDoneKey = "save_user_tutorial_done";
constexpr std::string_view NextFreeCoinTimeKey = "save_user_next_free_coin_time";
// Reading and writing both walk this table, so a resource added here is mirrored in both
// directions.
constexpr std::array<std::pair<ID, std::string_view>, 5> ResourceKeys{{{ID::Coin, "save_user_coin"},
                                                                       {ID::Energy, "save_user_energy"},
                                                                       {ID::Hammer, "save_user_hammer"},
                                                                       {ID::Scissor, "save_user_scissor"},
                                                                       {ID::Broom, "save_user_broom"}}};

template <class T>
T OrEmpty(const std::optional<T>& member) {
    return member.value_or(T());
}

} // namespace

void UserInfo::LoadData(const UserData& data) {
    // These three keep their present value when the record lacks them, while the lists below
    // become empty, so none of another profile's entries stay behind.
    _resources = data.resources.value_or(_resources);
    _volumes = data.volumes.value_or(_volumes);
    _gameSettings = data.gameSettings.value_or(_gameSettings);
    _tutorialInfo = OrEmpty(data.tutorialInfo);
    _listClaimedBooster = OrEmpty(data.listClaimedBooster);
    _listUsedBooster = OrEmpty(data.listUsedBooster);
    _listNewCollectionItems = OrEmpty(data.listNewCollectionItems);
    _transactions = OrEmpty(data.transactions);
    _nextTimeGetFreeCoin = data.nextTimeGetFreeCoin;
    _numberUsedReward = data.numberUsedReward;
    _hasReviewed = data.hasReviewed;
    _hasRequestedNotificationPermission = data.hasRequestedNotificationPermission;
    // Runs after the volumes are replaced, since the record may lack a group.
    EnsureAudioDefaults();
    ReadPlainKeys();

    _isDataLoading = false;
    ApplyAudioSettingsToMixer();
    // Comes last because it works on the loaded amounts and clocks. A save requested here is
    // dropped while `DataPersistenceManager` is still handing out the record.
    CheckEnergy();
}

void UserInfo::SaveData(UserData& data) {
    data.resources = _resources;
    data.volumes = _volumes;
    data.gameSettings = _gameSettings;
    data.tutorialInfo = _tutorialInfo;
    data.listClaimedBooster = _listClaimedBooster;
    data.listUsedBooster = _listUsedBooster;
    data.listNewCollectionItems = _listNewCollectionItems;
    data.transactions = _transactions;
    data.nextTimeGetFreeCoin = _nextTimeGetFreeCoin;
    data.numberUsedReward = _numberUsedReward;
    data.hasReviewed = _hasReviewed;
    data.hasRequestedNotificationPermission = _hasRequestedNotificationPermission;
    WritePlainKeys();
}

void UserInfo::ReadPlainKeys() {
    const KeyValueStore& store = Store();
    if (const std::optional<int> done = store.FindInt(TutorialDoneKey))
        _tutorialInfo.isDoneTutorial = *done == 1;
    // The amount is set directly, without an event, a save or a change to its clock. A missing key
    // leaves the record's amount.
    for (const auto& [id, key] : ResourceKeys) {
        if (const std::optional<int> count = store.FindInt(key))
            Entry(id).value = static_cast<float>(*count);
    }
    _nextTimeGetFreeCoin = ParseDouble(store.GetString(NextFreeCoinTimeKey)).value_or(_nextTimeGetFreeCoin);
}

void UserInfo::WritePlainKeys() {
    KeyValueStore& store = Store();
    store.SetInt(TutorialDoneKey, _tutorialInfo.isDoneTutorial ? 1 : 0);
    // Whole numbers only: 4.7 is written as 4, and the next load takes that 4 over the record's
    // 4.7.
    for (const auto& [id, key] : ResourceKeys)
        store.SetInt(key, FloorToInt(GetResource(id)));
    // Kept as text because the stamp is a double; fmt's plain format reads back as the same value.
    store.SetString(NextFreeCoinTimeKey, fmt::format("{}", _nextTimeGetFreeCoin));
}

} // namespace peelbox

#pragma once

#include "engine/core/Object.h"
#include "game/data/ID.h"
#include "game/data/save/IDataPersistence.h"
#include "game/data/save/UserData.h"

namespace peelbox {

struct ResourceItem;

/// The player's resources, settings and flags. Changing a resource saves at once; what is changed through a plain
/// setter or a reference goes out with the next save.
class UserInfo : public engine::Object, public IDataPersistence {
public:
    UserInfo();

    /// The world's one profile, made on first use.
    static UserInfo& Instance();
    static UserInfo* TryGetInstance();
    static bool HasInstance() { return TryGetInstance() != nullptr; }

    /// A resource that was never held gets an entry of 0.
    float GetResource(ID id);
    /// Holds the amount within 0 and the row's limit, and publishes an `EvResource` when `isUpdateUI`.
    /// For `InfinityEnergy` it adds that many hours.
    void SetResource(ID id, float quantity, bool isUpdateUI = true);
    void UpdateResource(ID id, float change, bool isUpdateUI = true);
    /// Credits what has regenerated, ends expired unlimited energy, and starts the `TimeManager` countdown, under the
    /// resource's number, to whichever comes next.
    void CheckFreeBonus(ID id);
    /// `CheckFreeBonus` for energy and for unlimited energy.
    void CheckEnergy();
    const OrderedMap<int, ResourceData>& Resources() const { return _resources; }

    int Coin() { return Count(ID::Coin); }
    int Energy() { return Count(ID::Energy); }
    int Hammer() { return Count(ID::Hammer); }
    int Scissor() { return Count(ID::Scissor); }
    int Broom() { return Count(ID::Broom); }
    /// Does nothing when the count is the same.
    void SetCoin(int count);
    /// Does nothing while unlimited energy runs.
    void SetEnergy(int count);
    void SetHammer(int count) { SetResource(ID::Hammer, static_cast<float>(count)); }
    void SetScissor(int count) { SetResource(ID::Scissor, static_cast<float>(count)); }
    void SetBroom(int count) { SetResource(ID::Broom, static_cast<float>(count)); }

    bool IsUnlimitedEnergy() const;
    /// Either of the no-adverts items is held.
    bool RemoveAds() { return GetResource(ID::RemoveAds) > 0 || RemoveAdsBundle(); }
    bool RemoveAdsBundle() { return GetResource(ID::RemoveAdsBundle) > 0; }
    bool CanForceInternet() const { return true; }

    /// These two save when the booster is new to their list.
    void SetClaimedBooster(ID booster);
    void SetUsedBooster(ID booster);
    bool CheckHasClaimedBooster(ID booster) const;
    bool CheckHasUsedBooster(ID booster) const;
    /// The present level is the one that introduces it.
    bool CheckBoosterHasTutIntroInLevel(ID booster) const;

    /// The player has had as many rewarded videos as the remote settings allow at this level.
    bool CheckIsRestrictReward() const;
    /// These two save; below the restricted levels they do nothing.
    void AddNumberUsedRestrictReward();
    void ResetNumberUsedRestrictReward();
    int NumberUsedReward() const { return _numberUsedReward; }
    void SetNumberUsedReward(int count) { _numberUsedReward = count; }

    GameSettings& Settings() { return _gameSettings; }
    /// From 0 to 1.
    const OrderedMap<AudioGroup, float>& Volumes() const { return _volumes; }
    /// Sets the group to its stored volume or to silence; nothing without a mixer.
    void ApplyAudioSettingToMixer(AudioGroup group, bool enabled);
    void ApplyAudioSettingsToMixer();
    void CheckMusicConfig();
    /// Off silences music and sounds, and on brings back what the settings say.
    void ToggleSounds(bool isOn);

    TutorialInfo& Tutorial() { return _tutorialInfo; }
    /// The ids of the level rows that the collection marks as new.
    std::vector<int>& ListNewCollectionItems() { return _listNewCollectionItems; }
    /// The SKUs received.
    std::vector<std::string>& Transactions() { return _transactions; }
    /// The time stamp from which the shop's free coins can be taken again.
    double NextTimeGetFreeCoin() const { return _nextTimeGetFreeCoin; }
    void SetNextTimeGetFreeCoin(double stamp) { _nextTimeGetFreeCoin = stamp; }
    bool HasReviewed() const { return _hasReviewed; }
    void SetHasReviewed(bool reviewed) { _hasReviewed = reviewed; }
    bool HasRequestedNotificationPermission() const { return _hasRequestedNotificationPermission; }
    void SetHasRequestedNotificationPermission(bool requested) { _hasRequestedNotificationPermission = requested; }

    /// While it is set, changes do not save.
    bool IsDataLoading() const { return _isDataLoading; }
    void SetDataLoading(bool loading) { _isDataLoading = loading; }

    /// The main values are mirrored in plain keys of the store, which win over the record.
    void LoadData(const UserData& data) override;
    void SaveData(UserData& data) override;

private:
    int Count(ID id);
    /// Made when missing. Good only until the next call that can reach a listener or the save.
    ResourceData& Entry(ID id);
    void CheckRegeneration(ID id, const ResourceItem& row);
    void CheckExpiry(ID id);
    void AddBoosterTo(std::vector<int>& list, ID booster);
    void EnsureAudioDefaults();
    void ReadPlainKeys();
    void WritePlainKeys();
    void SaveIfReady() const;

    OrderedMap<int, ResourceData> _resources;
    OrderedMap<AudioGroup, float> _volumes;
    GameSettings _gameSettings;
    TutorialInfo _tutorialInfo;
    std::vector<int> _listClaimedBooster;
    std::vector<int> _listUsedBooster;
    std::vector<int> _listNewCollectionItems;
    std::vector<std::string> _transactions;
    double _nextTimeGetFreeCoin = 0;
    int _numberUsedReward = 0;
    bool _hasReviewed = false;
    bool _hasRequestedNotificationPermission = false;
    bool _isDataLoading = false;
};

} // namespace peelbox

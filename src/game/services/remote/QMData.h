#pragma once

#include "engine/core/Fields.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace peelbox {

/// An `int` or `bool` in the key-value store, whose default is in the code. Calling it reads it.
template <class Value>
struct StoredSetting {
    std::string_view key;
    Value fallback;

    Value operator()() const;
    void Set(Value value) const;
};

/// Reads the game's tunable values by key. A value in the key-value store wins over the settings asset's default;
/// a key that no asset lists is a warning, and reads as 0, false or nothing.
class QMData {
public:
    static constexpr std::string_view KeyIsRating = "is_rating";
    static constexpr std::string_view FallbackRemoteConfigPath = "remoteconfig/RemoteConfigData";

    static int GetIntData(std::string_view key);
    static bool GetBoolData(std::string_view key);
    static std::optional<std::string> GetStringData(std::string_view key);
    /// Does not flush the store.
    static void SetBoolData(std::string_view key, bool value);

    /// A default `T` for an empty text, and after a warning for one that does not read as a `T`.
    template <class T>
    static T GetJsonData(std::string_view key) {
        T value{};
        ReadJson(key, [&](const engine::Data& data) { value = data.As<T>(); });
        return value;
    }

    static constexpr StoredSetting<bool> IsRating{KeyIsRating, true};
    static constexpr StoredSetting<int> AdsIntervalTime{"ads_interval", 25};
    static constexpr StoredSetting<bool> RemoveAds{"remove_ads", false};
    static constexpr StoredSetting<int> RemoveAdsAmount{"remove_ads_amount", 15};
    static constexpr StoredSetting<int> TriggerAdsSkip{"trigger_ads_skip", 3};
    static constexpr StoredSetting<int> AFInterDisplayedTime{"af_inters_displayed_times", 0};
    static constexpr StoredSetting<int> AFArchievedLevel{"af_achieved_level", 0};
    static constexpr StoredSetting<int> NetIAPAndroid{"af_net_IAP_android", 0};
    static constexpr StoredSetting<int> NetIAPIOS{"af_net_IAP_ios", 0};
    static constexpr StoredSetting<bool> MediationEnableAd{"mediation_enable_ad", true};
    static constexpr StoredSetting<bool> ShowBannerMax{"show_banner_MAX", true};
    static constexpr StoredSetting<int> LevelShowInter{"level_show_inter", 0};
    static constexpr StoredSetting<int> LevelShowBanner{"level_show_banner", 0};
    static constexpr StoredSetting<bool> LevelShowInterEndLevelOnly{"show_inter_endlevel_only", true};
    static constexpr StoredSetting<int> LevelShowRewardDouble{"level_show_reward_double_coin", 0};
    static constexpr StoredSetting<bool> EnableRewardCoin{"enable_reward_coin", true};
    static constexpr StoredSetting<bool> EnableRewardBooster{"enable_reward_booster", true};
    static constexpr StoredSetting<int> EnableRewardLose{"enable_reward_when_lose", 0};
    static constexpr StoredSetting<int> FreeCoinAdsLimit{"free_coin_ads_limit", 0};

private:
    static void ReadJson(std::string_view key, const std::function<void(const engine::Data&)>& read);
};

} // namespace peelbox

/*
 * Turns a user record or a list of strings into compact JSON and back. The `ForEachKey` overloads
 * are the one table of keys: `Writer` walks them over const objects to append text, and `Reader`
 * walks them over mutable objects to find the member for a key it has met. A member without a line
 * there is neither saved nor loaded. Both sides pick a `Write` or `Read` overload by the member's
 * type and recurse through optionals, lists, maps and nested objects.
 */
#include "game/data/save/SaveJson.h"

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace peelbox {

using namespace engine;

namespace {

/// A `T` for reading into, or a `const T` for writing out.
template <class Given, class T>
concept Is = std::same_as<std::remove_const_t<Given>, T>;

// The keys of each object, in the order they are written. Some values go under two keys; the later one read wins.

void ForEachKey(Is<GameSettings> auto& settings, auto visit) {
    visit("vibration", settings.vibration);
    visit("sfx", settings.sfx);
    visit("music", settings.music);
    visit("cameraSensitivity", settings.cameraSensitivity);
}

void ForEachKey(Is<TutorialInfo> auto& tutorial, auto visit) {
    visit("CurTutId", tutorial.curTutId);
    visit("CurStepId", tutorial.curStepId);
    visit("IsDoneTutorial", tutorial.isDoneTutorial);
}

// A value of 5 is written as both "Value":5.0 and "quantity":5.0, and a text with only one of the
// two still fills the member.
void ForEachKey(Is<ResourceData> auto& resource, auto visit) {
    visit("Value", resource.value);
    visit("LastTimeBonus", resource.lastTimeBonus);
    visit("FinishTimeBonus", resource.finishTimeBonus);
    visit("quantity", resource.value);
    visit("lastTime", resource.lastTimeBonus);
    visit("bonusDuration", resource.finishTimeBonus);
}

void ForEachKey(Is<UserData> auto& data, auto visit) {
    visit("Volumes", data.volumes);
    visit("TutorialInfo", data.tutorialInfo);
    visit("ListNewCollectionItems", data.listNewCollectionItems);
    visit("LastUpdated", data.lastUpdated);
    visit("LastSaveTime", data.lastSaveTime);
    visit("Level", data.level);
    visit("LastLevel", data.lastLevel);
    visit("LoopIndex", data.loopIndex);
    visit("RecentLoopLevelsByDifficulty", data.recentLoopLevelsByDifficulty);
    visit("LoopLevelHistory", data.loopLevelHistory);
    visit("RecentPlayedLevels", data.recentPlayedLevels);
    visit("EnableResumeAd", data.enableResumeAd);
    visit("RemoveAds", data.removeAds);
    visit("FirstPlay", data.firstPlay);
    visit("IsRating", data.isRating);
    visit("GameSettings", data.gameSettings);
    visit("Resources", data.resources);
    visit("IsUnlimitedEnergy", data.isUnlimitedEnergy);
    visit("ListClaimedBooster", data.listClaimedBooster);
    visit("ListUsedBooster", data.listUsedBooster);
    visit("HasReviewed", data.hasReviewed);
    visit("HasOpenedSpecialDeals", data.hasOpenedSpecialDeals);
    visit("HasOpenedNoAdsPack", data.hasOpenedNoAdsPack);
    visit("CurrentTutorialStep", data.currentTutorialStep);
    visit("LastShowRatingLevel", data.lastShowRatingLevel);
    visit("IsRestoredPurchase", data.isRestoredPurchase);
    visit("RecentLoopLevels", data.recentLoopLevels);
    visit("HasRequestedNotificationPermission", data.hasRequestedNotificationPermission);
    visit("Transactions", data.transactions);
    visit("FirstOpenGame", data.firstOpenGame);
    visit("FirstShowInter", data.firstShowInter);
    visit("NextTimeGetFreeCoin", data.nextTimeGetFreeCoin);
    visit("LastUseEnergyRemote", data.lastUseEnergyRemote);
    visit("IAPCount", data.iapCount);
    visit("LastLoginDate", data.lastLoginDate);
    visit("ActiveDays", data.activeDays);
    visit("WinStreak", data.winStreak);
    visit("LastGameLevel", data.lastGameLevel);
    visit("PlayIndex", data.playIndex);
    visit("LoseIndex", data.loseIndex);
    visit("LevelPlayTime", data.levelPlayTime);
    visit("LastGameMode", data.lastGameMode);
    visit("IsFirstBannerShown", data.isFirstBannerShown);
    visit("IsFirstInterShown", data.isFirstInterShown);
    visit("IsFirstRewardedShown", data.isFirstRewardedShown);
    visit("PlayIndexHistory", data.playIndexHistory);
    // Second keys for members visited above, `numberUsedReward` aside. The flag and the number
    // take whichever is read last, while the two maps merge the entries of both their keys.
    visit("HasOpenNoAdsPack", data.hasOpenedNoAdsPack);
    visit("DataBucketLevel", data.lastGameLevel);
    visit("numberUsedReward", data.numberUsedReward);
    visit("_RecentLoopLevelsByDifficulty", data.recentLoopLevelsByDifficulty);
    visit("_LoopLevelHistory", data.loopLevelHistory);
}

// A new keyed type needs both a `ForEachKey` overload and an entry here, or `Write` and `Read` do
// not accept it.
template <class T>
concept KeyedObject = Is<T, GameSettings> || Is<T, TutorialInfo> || Is<T, ResourceData> || Is<T, UserData>;

template <std::floating_point Number>
Number Finite(double value) {
    constexpr double Largest = std::numeric_limits<Number>::max();
    // The clamp comes before the cast because a double outside a float's range has no defined
    // conversion: for a float, 1e300 becomes about 3.4e38. NaN is tested first, since clamping
    // does not turn it into a number.
    return std::isnan(value) ? 0 : static_cast<Number>(std::clamp(value, -Largest, Largest));
}

class Writer {
public:
    template <class T>
    static std::string TextOf(const T& value) {
        Writer writer;
        writer.Write(value);
        return std::move(writer._text);
    }

private:
    void Write(bool value) { _text += value ? "true" : "false"; }
    void Write(std::signed_integral auto value) { _text += std::to_string(value); }
    void Write(GamePlayMode mode) { Write(static_cast<int>(mode)); }
    // Bytes that are not valid UTF-8 are replaced instead of making `dump` throw, so one bad
    // string does not stop the write.
    void Write(const std::string& text) { _text += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

    /// A float is written as a float: as a double, 0.1 would grow nine more digits.
    template <std::floating_point Number>
    void Write(Number value) {
        const std::string digits = fmt::format("{}", Finite<Number>(value));
        _text += digits;
        // A 5 is printed as "5" and gets ".0", so that it stays a fractional number in the text;
        // "0.5" and "1e+20" are left as they are.
        if (digits.find_first_of(".e") == std::string::npos)
            _text += ".0";
    }

    template <class T>
    void Write(const std::optional<T>& value) {
        if (value)
            Write(*value);
        else
            _text += "null";
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        _text += '[';
        for (const T& item : list) {
            Write(item);
            _text += ',';
        }
        Close(']');
    }

    template <class Key, class Value>
    void Write(const OrderedMap<Key, Value>& map) {
        _text += '{';
        for (const auto& [key, value] : map.Entries()) {
            // JSON keys are strings, so the number key 3 is written as "3", in quotes.
            Write(KeyText(key));
            WriteMemberValue(value);
        }
        Close('}');
    }

    void Write(const KeyedObject auto& object) {
        _text += '{';
        ForEachKey(object, [this](std::string_view key, const auto& value) {
            // The key goes in unescaped, so the names in `ForEachKey` must hold no quotes,
            // backslashes or control characters.
            _text.append("\"").append(key).append("\"");
            WriteMemberValue(value);
        });
        Close('}');
    }

    void WriteMemberValue(const auto& value) {
        _text += ':';
        Write(value);
        _text += ',';
    }

    /// Takes back the comma after the last item.
    void Close(char bracket) {
        // An empty list still ends in its opening bracket, so nothing is removed and "[]" results;
        // "[1,2," loses its comma and becomes "[1,2]".
        if (_text.back() == ',')
            _text.pop_back();
        _text += bracket;
    }

    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(int key) { return std::to_string(key); }
    // A group without a name falls back to its number, which `KeyOf` accepts as well.
    static std::string KeyText(AudioGroup group) {
        const std::string_view name = EnumName(group);
        return name.empty() ? KeyText(static_cast<int>(group)) : std::string(name);
    }

    std::string _text;
};

/// Unlike content, a record may hold keys and values that only a later version knows.
struct Reader {
    static void Read(const Data& data, std::integral auto& value) { engine::Read(data, value); }
    // Chosen for `int` alone; bools and 64-bit values take the overload above, so `lastUpdated` is
    // not cut. A stored 2000000000 becomes 1000000000.
    static void Read(const Data& data, int& count) { count = Clamp(data.As<int>(), -HighestCount, HighestCount); }
    static void Read(const Data& data, std::string& text) { text = data.AsString(); }
    static void Read(const Data& data, GamePlayMode& mode) { mode = static_cast<GamePlayMode>(data.As<int>()); }

    template <std::floating_point Number>
    static void Read(const Data& data, Number& value) {
        value = Finite<Number>(data.AsNumber());
    }

    template <class T>
    static void Read(const Data& data, std::optional<T>& value) {
        // Null makes the member absent, even if its other key had filled it. Otherwise an existing
        // value is read into, not replaced, which lets a map gather entries from two keys.
        if (data.IsNull())
            value.reset();
        else
            Read(data, value ? *value : value.emplace());
    }

    template <class T>
    static void Read(const Data& data, std::vector<T>& list) {
        // Unlike a map, a list is replaced as a whole when its second key is read.
        list.clear();
        for (const Data& item : data.Items()) {
            if (!item.IsNull())
                Read(item, list.emplace_back());
        }
    }

    /// Adds to what the map's other key has put there.
    template <class Key, class Value>
    static void Read(const Data& data, OrderedMap<Key, Value>& map) {
        // Resetting the entry drops what an earlier key left in it, but the entry keeps its place:
        // {"1":5,"2":7} followed by {"2":9} gives 1:5, 2:9.
        for (const Data::Member& member : data.Members())
            Read(member.value, map[KeyOf<Key>(member)] = Value());
    }

    static void Read(const Data& data, KeyedObject auto& object) {
        // The text's members drive the outer loop, so their order, not that of `ForEachKey`,
        // decides which of two keys wins. A member whose key is missing from the text keeps its
        // default.
        for (const Data::Member& member : data.Members()) {
            ForEachKey(object, [&](std::string_view key, auto& value) {
                if (key == member.key)
                    Read(member.value, value);
            });
        }
    }

    template <class Key>
    static Key KeyOf(const Data::Member& member) {
        if constexpr (std::same_as<Key, std::string>) {
            return std::string(member.key);
        } else {
            if constexpr (std::is_enum_v<Key>) {
                // The name is tried first and then the number, matching the two forms that
                // `KeyText` writes.
                if (const std::optional<Key> named = ParseEnum<Key>(member.key))
                    return *named;
            }
            const std::optional<int> number = ParseInt(member.key);
            // `Fail` has to throw, as the line after it dereferences `number`.
            if (!number)
                member.value.Fail("the key is not one of this map's");
            return static_cast<Key>(*number);
        }
    }
};

template <class T>
std::optional<T> Parse(std::string name, std::string_view json) {
    // Reading into an optional sends the text "null" through the optional overload, which leaves
    // it empty; `ParseStringList` turns that into an empty list.
    std::optional<T> value;
    Reader::Read(Document(std::move(name), json).Root(), value);
    return value;
}

} // namespace

std::string ToJson(const UserData& data) {
    return Writer::TextOf(data);
}

std::string ToJson(const std::vector<std::string>& list) {
    return Writer::TextOf(list);
}

std::optional<UserData> ParseUserData(std::string_view json) {
    return Parse<UserData>("the record", json);
}

std::vector<std::string> ParseStringList(std::string_view json) {
    return Parse<std::vector<std::string>>("the list", json).value_or(std::vector<std::string>());
}

} // namespace peelbox

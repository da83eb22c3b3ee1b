/*
 * Pins down the JSON text of a save record and how it is read back, so that existing records stay
 * readable. Most tests send data through ToJson, ParseUserData or both and compare text or fields.
 * They cover key order, older names for the same field, the order of long histories, values that
 * JSON cannot express, and input that has to be refused.
 */
#include "game/data/save/SaveJson.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <limits>

using namespace peelbox;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

UserData Parsed(std::string_view json) {
    // For tests that expect a record: an empty result, as the text null gives, makes value()
    // throw.
    return ParseUserData(json).value();
}

TEST(SaveJson, WritesFixedKeysInOrderWithNullApartFromEmpty) {
    UserData data = NewUserData(true);
    data.volumes = {{AudioGroup::SFX, 0.1f}, {AudioGroup::Music, 1}};
    // Microseconds become ticks of 100 nanoseconds since year 1, with the top bit set:
    // 17672688000000010 + 621355968000000000 = 639028656000000010, which as a signed number is the
    // negative one below. The final microsecond would be lost in a double.
    data.lastUpdated = ToBinaryDate(1'767'268'800'000'001);
    data.loopLevelHistory = {{62, 7}, {61, 9}};
    const std::string text = ToJson(data);

    EXPECT_THAT(text, StartsWith(R"({"Volumes":{"SFX":0.1,"BGM":1.0},"TutorialInfo":{"CurTutId":1,"CurStepId":1,)"
                                 R"("IsDoneTutorial":false},"ListNewCollectionItems":null,)"
                                 R"("LastUpdated":-8584343380854775798,"LastSaveTime":0.0,)"));
    // 62 stays ahead of 61, as inserted. The history is written a second time at the end under its
    // other name.
    EXPECT_THAT(text, HasSubstr(R"("LoopLevelHistory":{"62":7,"61":9},"RecentPlayedLevels":[],)"));
    EXPECT_THAT(text, HasSubstr(R"("1001":{"Value":5.0,"LastTimeBonus":0.0,"FinishTimeBonus":0.0,"quantity":5.0,)"));
    EXPECT_THAT(text, testing::EndsWith(R"("_LoopLevelHistory":{"62":7,"61":9}})"));
    EXPECT_EQ(ToJson(Parsed(text)), text);
}

TEST(SaveJson, TheLaterOfTwoNamesWinsAndMapsMerge) {
    const UserData data = Parsed(R"({"HasOpenedNoAdsPack": true, "HasOpenNoAdsPack": false, "Unknown": [1],
        "DataBucketLevel": 4, "LastGameLevel": 9, "Resources": {"1000": {"Value": 3, "quantity": 4}},
        "LoopLevelHistory": {"7": 1, "8": 2}, "_LoopLevelHistory": {"8": 3, "9": 4},
        "Volumes": {"Music": 0.5, "2": 0.25}})");

    EXPECT_FALSE(data.hasOpenedNoAdsPack);
    EXPECT_EQ(data.lastGameLevel, 9);
    // Value and quantity name the same amount; quantity comes later, so its 4 replaces the 3.
    EXPECT_THAT(ToJson(data), HasSubstr(R"("1000":{"Value":4.0,)"));
    EXPECT_EQ(data.loopLevelHistory, (OrderedMap<int, int>{{7, 1}, {8, 3}, {9, 4}}));
    // Groups are read by name or by number: Music is another name for BGM, and 2 stands for SFX.
    EXPECT_EQ(data.volumes, (OrderedMap<AudioGroup, float>{{AudioGroup::BGM, 0.5f}, {AudioGroup::SFX, 0.25f}}));
}

/// The text of a JSON object that maps each number to its place in `numbers`.
std::string ObjectOf(const std::vector<int>& numbers, int valueOffset = 0) {
    std::vector<std::string> members;
    for (std::size_t place = 0; place < numbers.size(); ++place)
        members.push_back(fmt::format(R"("{}":{})", numbers[place], static_cast<int>(place) + valueOffset));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

TEST(SaveJson, ALongHistoryKeepsItsOrderThroughWritingReadingAndMerging) {
    std::vector<int> numbers;
    for (int place = 0; place < 3000; ++place)
        numbers.push_back(101 + (place * 7919) % 3000);
    UserData data;
    // The history is optional and starts out absent, so it must be created before it can be
    // indexed.
    data.loopLevelHistory.emplace();
    for (std::size_t place = 0; place < numbers.size(); ++place)
        (*data.loopLevelHistory)[numbers[place]] = static_cast<int>(place);
    const std::string text = ToJson(data);
    EXPECT_THAT(text, HasSubstr(R"("LoopLevelHistory":)" + ObjectOf(numbers) + R"(,"RecentPlayedLevels":)"));
    EXPECT_EQ(ToJson(Parsed(text)), text);

    // The second name's entries replace those of the same level where they stand, and the rest follow.
    const std::vector<int> first(numbers.begin(), numbers.begin() + 200);
    const std::vector<int> second(numbers.begin() + 100, numbers.begin() + 300);
    const UserData merged = Parsed(
        fmt::format(R"({{"LoopLevelHistory":{},"_LoopLevelHistory":{}}})", ObjectOf(first), ObjectOf(second, 5000)));
    ASSERT_EQ(merged.loopLevelHistory->Entries().size(), 300);
    for (std::size_t place = 0; place < 300; ++place) {
        // Places 100 to 199 are in both lists and take the second value: place 150 becomes 150 -
        // 100 + 5000 = 5050 but keeps its position.
        const int value = place < 100 ? static_cast<int>(place) : static_cast<int>(place) - 100 + 5000;
        EXPECT_EQ(merged.loopLevelHistory->Entries()[place], std::pair(numbers[place], value)) << place;
    }
}

TEST(SaveJson, WhateverItWritesReadsBack) {
    UserData data;
    data.levelPlayTime = std::numeric_limits<float>::infinity();
    data.nextTimeGetFreeCoin = std::numeric_limits<double>::quiet_NaN();
    data.transactions = {"a\"b\n", "\xff"};

    const UserData read = Parsed(ToJson(data));
    // JSON has no infinity or NaN, so they come back as the largest float and as 0; the byte that
    // is not valid UTF-8 becomes the replacement character.
    EXPECT_EQ(read.levelPlayTime, std::numeric_limits<float>::max());
    EXPECT_EQ(read.nextTimeGetFreeCoin, 0);
    EXPECT_EQ(read.transactions, (std::vector<std::string>{"a\"b\n", "\uFFFD"}));
}

TEST(SaveJson, RefusesWhatIsNoRecord) {
    // The text null is a valid way of saying there is no record, so it gives an empty result where
    // the others throw.
    EXPECT_FALSE(ParseUserData("null"));
    // In turn: cut off, not an object, text for a number, a number beyond the int range, and a
    // resource key that is not numeric.
    for (const char* text :
         {"{\"Level\":", "[]", R"({"Level": "3"})", R"({"Level": 99999999999})", R"({"Resources": {"coin": {}}})"})
        EXPECT_ANY_THROW(ParseUserData(text)) << text;
}

} // namespace

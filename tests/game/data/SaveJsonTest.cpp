#include "game/data/save/SaveJson.h"

#include <gmock/gmock.h>

#include <limits>

using namespace peelbox;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

UserData Parsed(std::string_view json) {
    return ParseUserData(json).value();
}

TEST(SaveJson, WritesFixedKeysInOrderWithNullApartFromEmpty) {
    UserData data = NewUserData(true);
    data.volumes = {{AudioGroup::SFX, 0.1f}, {AudioGroup::Music, 1}};
    data.lastUpdated = ToBinaryDate(1'767'268'800'000'001);
    data.loopLevelHistory = {{62, 7}, {61, 9}};
    const std::string text = ToJson(data);

    EXPECT_THAT(text, StartsWith(R"({"Volumes":{"SFX":0.1,"BGM":1.0},"TutorialInfo":{"CurTutId":1,"CurStepId":1,)"
                                 R"("IsDoneTutorial":false},"ListNewCollectionItems":null,)"
                                 R"("LastUpdated":-8584343380854775798,"LastSaveTime":0.0,)"));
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
    EXPECT_THAT(ToJson(data), HasSubstr(R"("1000":{"Value":4.0,)"));
    EXPECT_EQ(data.loopLevelHistory, (OrderedMap<int, int>{{7, 1}, {8, 3}, {9, 4}}));
    EXPECT_EQ(data.volumes, (OrderedMap<AudioGroup, float>{{AudioGroup::BGM, 0.5f}, {AudioGroup::SFX, 0.25f}}));
}

TEST(SaveJson, WhateverItWritesReadsBack) {
    UserData data;
    data.levelPlayTime = std::numeric_limits<float>::infinity();
    data.nextTimeGetFreeCoin = std::numeric_limits<double>::quiet_NaN();
    data.transactions = {"a\"b\n", "\xff"};

    const UserData read = Parsed(ToJson(data));
    EXPECT_EQ(read.levelPlayTime, std::numeric_limits<float>::max());
    EXPECT_EQ(read.nextTimeGetFreeCoin, 0);
    EXPECT_EQ(read.transactions, (std::vector<std::string>{"a\"b\n", "\uFFFD"}));
}

TEST(SaveJson, RefusesWhatIsNoRecord) {
    EXPECT_FALSE(ParseUserData("null"));
    for (const char* text :
         {"{\"Level\":", "[]", R"({"Level": "3"})", R"({"Level": 99999999999})", R"({"Resources": {"coin": {}}})"})
        EXPECT_ANY_THROW(ParseUserData(text)) << text;
}

} // namespace

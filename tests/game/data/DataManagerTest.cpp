/*
 * Checks how DataManager loads its sheets, what it does with faulty or absent ones, and which coin
 * bar it picks. Most tests swap or remove resource files before calling LoadData, then look at the
 * loaded rows and the logged lines. The stuck point test restarts the application through Launch
 * for each remote text, and the last test loads the shipped sheets unchanged to check their
 * content.
 */
#include "DataTest.h"
#include "engine/ui/Sprite.h"
#include "game/services/remote/FirebaseManager.h"

#include <set>

using namespace engine;
using namespace peelbox;
using testing::ElementsAre;

namespace {

using GameData = DataTest;

TEST_F(GameData, AFaultyRowIsSkippedAndTheRestLoads) {
    Resources().AddFile("data/Resource.json",
                        R"([{"id": "1001", "limit": 3}, {"id": "1001"}, {"id": "01001"}, {"limt": 1}, null])");
    auto& data = DataManager::Instance();
    data.LoadData();

    ASSERT_TRUE(data.IsDataLoaded());
    EXPECT_EQ(CountLogLines("bake failed"), 1);
    EXPECT_EQ(CountLogLines("('data/Resource') imported=2, skipped=3"), 1);
    // The repeated id and its variant with a leading zero must not displace the first row, whose
    // limit is 3.
    EXPECT_EQ(data.GetResourceItem(ID::Energy)->limit, 3);
    // Ids are looked up per row type, so a resource's id finds no store item.
    EXPECT_FALSE(data.GetItemById<StoreItem>(1001));
    EXPECT_EQ(data.GetRealLevelBaseOnLevel(2), 2) << "without a level config the rows count";
}

TEST_F(GameData, WithoutSheetsOnlyTheLooseLevelRowsAreRescued) {
    for (const char* sheet : {"Notify", "Resource", "StoreItem", "TapeStuckPoint", "LevelItem"})
        Resources().RemoveFile("data/" + std::string(sheet) + ".json");
    auto& data = DataManager::Instance();
    data.LoadData();

    EXPECT_EQ(TakeErrors("failed to restore any valid sheet data"), 1);
    EXPECT_FALSE(data.IsDataLoaded());
    // The load counts as failed, yet the level list is still filled from rows that do not depend
    // on the removed sheets.
    ASSERT_FALSE(data.LevelList().empty());
    EXPECT_EQ(data.LevelList().front()->level, 1);
}

TEST_F(GameData, ASheetThatIsNoListFailsTheLoad) {
    Resources().AddFile("data/Resource.json", "{}");
    DataManager::Instance().LoadData();
    EXPECT_FALSE(DataManager::Instance().IsDataLoaded());
    EXPECT_EQ(TakeErrors("TryBuildContainerFromResources failed"), 2);
    EXPECT_EQ(TakeErrors("failed to restore any valid sheet data"), 1);
}

TEST_F(GameData, RemoteStuckPointsWinUnlessTheyAreMalformed) {
    const auto pointsWith = [this](std::string_view remote) {
        // The text has to be in the store before Launch, which starts the application anew and
        // loads the sheets; the remote value gets its turn once the fetch is reported done.
        devices.store.SetString("spawn_point_test", remote);
        Launch();
        FirebaseManager::Instance().SetFetchRemoteConfigDone(true);
        RunFrames(3);
        return DataManager::Instance().GetLevelProgressByLevel(2);
    };
    const LevelProgress fromSheet{30, 1, 4, 0};

    // The null entry is dropped and the absent minimum becomes 0.
    EXPECT_THAT(pointsWith(R"({"data": [{"Level": 2, "Progresses": [null, {"Progress": 5, "Maximum": 9}]}]})"),
                ElementsAre(LevelProgress{5, 0, 9, 0}));
    EXPECT_THAT(pointsWith(R"({"data": [{"Level": 3}]})"), ElementsAre(fromSheet));
    // One bad row voids the whole remote list, including its valid row for level 2.
    EXPECT_THAT(pointsWith(R"({"data": [{"Level": 2}, {"Level": "x"}]})"), ElementsAre(fromSheet));
    EXPECT_THAT(pointsWith(R"({"data": [{"Level)"), ElementsAre(fromSheet));
    // Only the last two texts count as malformed; a list that merely lacks level 2 does not.
    EXPECT_EQ(CountLogLines("malformed"), 2);
}

struct Bar : CoinBar {
    bool IsPreferredCoinAttractTarget() const override { return prefers; }
    bool CanPlayCoinAttractAnimation() const override { return GetNode().IsActive(); }
    void OnAttractCoin(bool chosen, Node*) override { isChosen = chosen; }

    bool prefers = false;
    bool isChosen = false;
};

TEST_F(GameData, CoinsFlyToTheDeepestBarUnlessOnePrefersThem) {
    Bar& deep = CreateNode("Deep", &CreateNode("Page")).Add<Bar>();
    Bar& shallow = CreateNode("Shallow").Add<Bar>();
    // This bar lies deepest of all but is inactive, so it may not be chosen.
    CreateNode("Hidden", &deep.GetNode()).Add<Bar>().GetNode().SetActive(false);
    auto& data = DataManager::Instance();
    // The result is dropped, so the call matters only for what it does inside the manager before
    // coins are sent.
    data.GetListCoinUiActive();

    data.OnAttractorCoin(nullptr);
    EXPECT_TRUE(deep.isChosen && !shallow.isChosen);
    shallow.prefers = true;
    data.OnAttractorCoin(nullptr);
    // Deep can only turn false again if the bars that lose are called too, with chosen set to
    // false.
    EXPECT_TRUE(shallow.isChosen && !deep.isChosen);
}

TEST_F(GameData, TheShippedRowsAreSound) {
    auto& data = DataManager::Instance();
    data.LoadData();
    EXPECT_EQ(CountLogLines("falling back"), 0);

    ForEachEnumValue<ID>([&](std::string_view name, ID id) {
        const Asset<ResourceItem> row = data.GetResourceItem(id);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->limit, id == ID::Energy ? 5 : ResourceItem::NoLimit) << name;
        EXPECT_TRUE(row->icon.Load()) << name;
    });
    std::set<std::string> skus;
    for (const Asset<StoreItem>& row : data.StoreList()) {
        EXPECT_TRUE(skus.insert(row->sku).second) << row->id;
        EXPECT_TRUE(row->icon.Load()) << row->id;
        // Only coin rows need an item; for them an empty list makes at(0) throw, which fails the
        // test as well.
        EXPECT_TRUE(row->type != StoreType::Coins || row->items.at(0).resId == ID::Coin) << row->id;
    }
}

} // namespace

/*
 * Drives the game's saving against the test's device store. A test launches the game, changes the
 * profile, then calls Kill and Launch, so that what it reads afterwards can only have come from
 * the store. A profile has a main record and a backup, at RecordKey and BackupKey, and a separate
 * key lists the profile ids. The scrambling and profile choice tests skip the game and use
 * FileDataHandler directly, and the last test works on a real temporary folder.
 */
#include "DataTest.h"
#include "engine/core/Files.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/ComponentType.h"
#include "game/data/save/SaveJson.h"

#include <filesystem>

using namespace engine;
using namespace peelbox;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Saving = DataTest;

TEST_F(Saving, AFreshInstallIsSavedAndSurvivesACrash) {
    Launch();
    EXPECT_EQ(Store().GetString("save:data:profiles"), R"(["default"])");
    EXPECT_EQ(Store().FindString(BackupKey), Store().GetString(RecordKey));
    // The transaction is appended through the returned list, with no save call of its own, and
    // must still be on disk after the kill.
    Profile().Transactions().emplace_back("deal");
    Profile().SetClaimedBooster(ID::Broom);
    Profile().SetCoin(70);

    Kill();
    Launch();
    EXPECT_EQ(Profile().Coin(), 70);
    EXPECT_EQ(Profile().Energy(), 5);
    EXPECT_TRUE(Profile().CheckHasClaimedBooster(ID::Broom));
    EXPECT_THAT(Profile().Transactions(), ElementsAre("deal"));
}

TEST_F(Saving, APriceAndItsGoodsReachTheDiskTogether) {
    Launch();
    const int commits = devices.store.commits;
    {
        const OneSave together;
        Profile().SetCoin(70);
        {
            const OneSave nested;
            Profile().UpdateResource(ID::Broom, 3);
        }
        // The inner scope has closed here while the outer one is still open. An unchanged count
        // shows that a nested OneSave leaves the commit to the outermost, so a kill cannot
        // separate the price from the goods.
        EXPECT_EQ(devices.store.commits, commits);
    }
    Kill();
    Launch();
    EXPECT_EQ(Profile().Coin(), 70);
    EXPECT_EQ(Profile().GetResource(ID::Broom), 3);
}

TEST_F(Saving, ADamagedOrMissingRecordComesBackFromItsBackup) {
    Launch();
    Profile().SetUsedBooster(ID::Hammer);
    // In turn: JSON that is cut off, an empty text, a number where text belongs, no record at all,
    // and an unreadable profile list.
    const std::vector<Action> damages{
        [&] { devices.store.SetString(RecordKey, "{\"Level\":"); }, [&] { devices.store.SetString(RecordKey, ""); },
        [&] { devices.store.SetInt(RecordKey, 7); }, [&] { devices.store.Delete(RecordKey); },
        [&] { devices.store.SetString("save:data:profiles", "?"); }};
    // The rounds share one store and the booster is set just once, so each launch must also leave
    // a backup good enough for the next round.
    for (const Action& damage : damages) {
        Kill();
        damage();
        Launch();
        EXPECT_TRUE(Profile().CheckHasUsedBooster(ID::Hammer));
    }
}

TEST_F(Saving, PlainKeysWinAndUntouchedMembersAreKept) {
    // Coins stand at 100 in the record and at 250 under a plain key, and the plain key wins. The 3
    // hammers have no plain key here, so they come from the record.
    Store().SetString(RecordKey, R"({"Level": 2, "RemoveAds": true, "LoseIndex": 8, "RecentLoopLevels": [4],
                                     "Resources": {"1000": {"Value": 100}, "1002": {"Value": 3}}})");
    Store().SetInt("save_user_coin", 250);
    Store().SetInt("save_progress_level", 4);
    Launch();
    EXPECT_EQ(Profile().Coin(), 250);
    EXPECT_EQ(Profile().Hammer(), 3);
    EXPECT_EQ(Progress().Level(), 4);

    DataPersistenceManager::SaveIfPresent();
    // A save has to write back members that the test never touched, and not only those it changed.
    for (const char* kept : {R"("RemoveAds":true)", R"("LoseIndex":8)", R"("RecentLoopLevels":[4])"})
        EXPECT_THAT(Store().GetString(RecordKey), HasSubstr(kept));
}

TEST_F(Saving, AFailedFlushIsLoggedSparesTheBackupAndDoesNotEndTheAutomaticSave) {
    Launch();
    const std::string backup = Store().GetString(BackupKey);
    devices.store.failsToFlush = true;
    Profile().SetCoin(40);
    EXPECT_EQ(TakeErrors("Save validation failed"), 1);
    // Long enough for one automatic save, which fails once more. TakeErrors removes what it
    // counts, so this second 1 is a new error.
    RunSeconds(31);
    EXPECT_EQ(TakeErrors("Save validation failed"), 1);
    EXPECT_GT(TakeErrors("could not be flushed"), 0);
    EXPECT_EQ(Store().GetString(BackupKey), backup);

    devices.store.failsToFlush = false;
    // Nothing changes the profile in this stretch. The 40 coins reach the disk only if the
    // automatic save is still running after its failure.
    RunSeconds(31);
    Kill();
    Launch();
    EXPECT_EQ(Profile().Coin(), 40);
}

TEST_F(Saving, TheLatestProfileIsChosenAndTheFirstOfEquals) {
    FileDataHandler files(Store(), " ");
    // The empty id, the repeated "a" and the null are dropped, while "gone" stays listed although
    // it has no record.
    Store().SetString("save:data:profiles", R"(["a", "", "a", null, "gone"])");
    for (const auto& [id, microseconds] : {std::pair("a", 1), {"b", 2}, {"c", 2}})
        files.Save({.lastUpdated = ToBinaryDate(microseconds)}, id);

    EXPECT_THAT(files.GetTrackedProfiles(), ElementsAre("a", "gone", "b", "c"));
    // "b" and "c" share the time 2, and the one listed first wins. With "b" deleted the choice
    // falls to "c".
    EXPECT_EQ(files.GetMostRecentlyUpdatedProfileId(), "b");
    files.Delete("b");
    EXPECT_EQ(files.GetMostRecentlyUpdatedProfileId(), "c");
    EXPECT_THROW(files.Save({}, " "), std::invalid_argument);
}

TEST_F(Saving, AScrambledRecordHoldsNulsAndNeedsItsCodeWord) {
    FileDataHandler scrambled(Store(), "data", "carton");
    scrambled.Save(NewUserData(false), "default");
    // A scrambled record can hold NUL characters, so it must be handled by its length and not as a
    // C string.
    EXPECT_NE(Store().GetString(RecordKey).find('\0'), std::string::npos);
    EXPECT_EQ(ToJson(scrambled.Load("default").value_or(UserData())), ToJson(NewUserData(false)));
    EXPECT_FALSE(FileDataHandler(Store(), "data").Load("default"));
}

TEST_F(Saving, DeleteDataReachesOnlyAFolderWithinTheDataFolder) {
    // mkdtemp writes the real name over the X characters, so this has to be a string that can be
    // changed.
    std::string root = testing::TempDir() + "saving-XXXXXX";
    ASSERT_TRUE(mkdtemp(root.data()));
    // Runs even when a failed ASSERT leaves the test early.
    const ScopeExit cleanUp([&] { std::filesystem::remove_all(root); });
    devices.store.folder = root + "/game";
    for (const char* file : {"/data", "/game/data", "/game/test/data"})
        WriteFile(root + file, "x");
    Launch();
    auto& saves = DataPersistenceManager::Instance();
    const auto deleteData = [&](const std::string& id) {
        *FindField<std::string>(saves, "testSelectedProfileId") = id;
        saves.DeleteData();
    };

    // Joined to the data folder, "." and "test/.." lead back to the folder itself, ".." leads to
    // its parent, and an absolute path such as root replaces it altogether.
    for (const std::string& id : std::vector<std::string>{"", " ", ".", "..", "test/..", root}) {
        deleteData(id);
        EXPECT_EQ(TakeErrors("Refusing"), 1) << id;
    }
    deleteData("test");
    EXPECT_FALSE(std::filesystem::exists(root + "/game/test"));
    EXPECT_TRUE(std::filesystem::exists(root + "/game/data"));
}

} // namespace

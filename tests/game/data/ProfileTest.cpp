/*
 * Plays through a profile's life on a simulated clock: energy, unlimited hours, resource events,
 * loop levels and statistics. The fixture launches the application first, and tests then let time
 * pass in front with Wait, paused with Away, or closed by Kill, a clock advance and another
 * Launch. Kill drops whatever the store has not flushed, so values found after it must have been
 * flushed earlier.
 */
#include "DataTest.h"
#include "game/data/TimeManager.h"
#include "game/data/profile/LoopLevels.h"
#include "game/data/profile/UserDataBucketInfo.h"
#include "game/framework/Events.h"

using namespace engine;
using namespace peelbox;
using testing::ElementsAre;

namespace {

class Player : public DataTest {
protected:
    Player() { Launch(); }

    static float SecondsLeft(ID id) { return TimeManager::Instance().GetCurrentTime(ToInt(id)); }

    /// Time passes with the game in front.
    void Wait(double seconds) {
        devices.clock.Advance(seconds);
        RunFrames();
    }

    static void AdvanceTo(int level) {
        // Levels are climbed one at a time because the loop picks and their history build up along
        // the way; a level already reached is left alone.
        while (Progress().Level() < level) {
            Progress().SetLevel(Progress().Level() + 1);
            Progress().UpdateLastLevel();
        }
    }
};

TEST_F(Player, EnergyRegeneratesWhilePlayingAwayAndClosed) {
    Profile().SetEnergy(9);
    Wait(5000);
    Profile().SetEnergy(4);
    EXPECT_EQ(SecondsLeft(ID::Energy), 1800) << "spending from a full bar starts a fresh interval";
    Profile().SetEnergy(0);

    Wait(1800);
    EXPECT_EQ(Profile().Energy(), 1);
    Away(1900);
    EXPECT_EQ(Profile().Energy(), 2);
    // 1900 seconds hold one interval of 1800, and the remaining 100 count toward the next: 1800 -
    // 100 = 1700.
    EXPECT_NEAR(SecondsLeft(ID::Energy), 1700, 1);

    Kill();
    devices.clock.Advance(7300);
    Launch();
    // 7300 seconds are enough for four more, but the bar stops at its limit of 5, and the
    // countdown then reads -1.
    EXPECT_EQ(Profile().Energy(), 5);
    EXPECT_EQ(SecondsLeft(ID::Energy), -1);
}

TEST_F(Player, UnlimitedHoursAddUpAndEnd) {
    Profile().UpdateResource(ID::InfinityEnergy, 1);
    Wait(1800);
    Profile().UpdateResource(ID::InfinityEnergy, 2);
    Profile().SetEnergy(1);
    EXPECT_EQ(Profile().Energy(), 5);
    // The hours go into a timer and not into an amount. After half an hour, 3600 - 1800 + 7200 =
    // 9000 seconds are left.
    EXPECT_EQ(Profile().GetResource(ID::InfinityEnergy), 0);
    EXPECT_NEAR(SecondsLeft(ID::InfinityEnergy), 9000, 1);

    Wait(8990);
    EXPECT_TRUE(Profile().IsUnlimitedEnergy());
    Wait(11);
    EXPECT_FALSE(Profile().IsUnlimitedEnergy());
}

TEST_F(Player, AnAmountIsNeverNegativeAndListenersMaySetMore) {
    std::vector<float> published;
    Bus().Subscribe<EvResource>(nullptr, [&](const EvResource& event) {
        published.push_back(event.quantity);
        if (event.id == ID::UnlockTray)
            Profile().SetResource(ID::RemoveAds, 1);
    });
    Profile().SetResource(ID::UnlockTray, -3);
    Profile().SetCoin(0);
    Profile().UpdateResource(ID::Coin, 5, false);

    EXPECT_EQ(Profile().GetResource(ID::UnlockTray), 0);
    // The -3 is published as the 0 it is stored as, and the 1 comes from the listener's own nested
    // call. Neither coin call publishes anything.
    EXPECT_THAT(published, ElementsAre(0, 1));
    EXPECT_TRUE(Profile().RemoveAds());
}

TEST_F(Player, LoopLevelsFollowThePatternArePickedAheadAndAreRemembered) {
    AdvanceTo(7);
    EXPECT_EQ(Progress().RealLevel(), 4) << "the only normal level that may loop";
    EXPECT_EQ(Progress().LoopIndex(), 1);
    EXPECT_EQ(Progress().LoopLevelHistory().Entries().size(), 6u);

    AdvanceTo(16);
    std::vector<int> difficulties;
    for (int level = 7; level <= 17; ++level) {
        auto& data = DataManager::Instance();
        difficulties.push_back(data.GetLevelDifficulty(data.GetRealLevelBaseOnLevel(level)));
    }
    // Levels 7 to 17 make eleven entries, and the last lies beyond the current level 16.
    EXPECT_THAT(difficulties, ElementsAre(0, 0, 1, 0, 1, 1, 0, 1, 1, 2, 0));

    const int played = Progress().RealLevel();
    Kill();
    Launch();
    EXPECT_EQ(Progress().Level(), 16);
    // The pick is random, so getting the same level again shows that it was stored and not drawn
    // anew.
    EXPECT_EQ(Progress().RealLevel(), played);
}

TEST_F(Player, ALoopPickGivesUpRecencyAndThenDifficulty) {
    const auto pick = [](int maxLevel, LoopDifficulty difficulty, const std::vector<int>& recent) {
        return PickLoopLevel({DataManager::Instance().LevelList(), maxLevel, {1}}, difficulty, recent, Dice());
    };
    // Levels 5 and 6 are super hard and 5 is recent, so each of the repeated random draws must
    // give 6.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pick(6, LoopDifficulty::SuperHard, {5}), 6);
    // With 5 as the highest level it is the only super hard one left, so being recent no longer
    // rules it out. Below that the difficulty gives way, and finally even the ignore list.
    EXPECT_EQ(pick(5, LoopDifficulty::SuperHard, {5}), 5);
    EXPECT_EQ(pick(2, LoopDifficulty::SuperHard, {}), 2);
    EXPECT_EQ(pick(1, LoopDifficulty::Normal, {}), 1);

    // The nearest entry not above 105 is 104, which gives 7; 106 lies ahead and does not count, so
    // without the others the result is 100.
    EXPECT_EQ(RestoreRealLevel(105, 100, {{104, 7}, {102, 8}, {106, 9}}), 7);
    EXPECT_EQ(RestoreRealLevel(105, 100, {{106, 9}}), 100);
}

TEST_F(Player, StatisticsCountPlaysAndDays) {
    auto& statistics = UserDataBucketInfo::Instance();
    statistics.UpdatePlayIndex(GamePlayMode::Normal, 12);
    statistics.UpdatePlayIndex(GamePlayMode::Normal, 12);
    statistics.UpdateLoginDate();
    statistics.UpdateLoginDate();
    devices.clock.localOffsetSeconds = 13 * 3600;
    statistics.UpdateLoginDate();

    // Unlike Kill, this restart does not throw away unflushed data, so the counts are read back
    // from a regular save.
    Launch();
    EXPECT_EQ(UserDataBucketInfo::Instance().ActiveDays(), 1);
    EXPECT_THAT(Store().GetString(RecordKey), testing::HasSubstr(R"("LastLoginDate":"2026-01-02")"));
    EXPECT_THAT(Store().GetString(RecordKey), testing::HasSubstr(R"("PlayIndexHistory":{"Normal_12":2})"));
}

} // namespace

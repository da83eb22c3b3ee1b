/*
 * Checks the timing of vibration patterns by counting the log lines of their buzzes. A pattern
 * alternates buzz and pause lengths in milliseconds, with one strength for each such pair.
 */
#include "game/tape/VibrationPatternPlayer.h"

#include "game/data/profile/UserInfo.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

class VibrationPatternPlayerTest : public WorldTest {
protected:
    VibrationPatternPlayerTest() {
        UserInfo::Instance().Settings().vibration = true;
        player.Set(std::array{10, 60}, std::array{160});
    }

    static int Buzzes() { return CountLogLines("[TapeHaptic] Short vibration"); }

    VibrationPatternPlayer player{engine::CreateNode("Host").Add<engine::Component>()};
};

TEST_F(VibrationPatternPlayerTest, LoopsOnRealTimeUntilStoppedAndHonoursTheSetting) {
    player.PlayOnce();
    player.Play();
    world->SetTimeScale(0);
    RunFrames(30);
    // A pass of 70 ms outlasts four frames of 16.7 ms but not five. The loop buzzes at frames 0, 5
    // and so on up to 30, which is seven times, and the single play adds one.
    EXPECT_EQ(Buzzes(), 8) << "one single buzz, then one every fifth frame";
    world->SetTimeScale(1);
    RunFrames(10);
    EXPECT_TRUE(player.IsPlaying()) << "the single play's end must not stop the loop";

    player.Stop();
    const int before = Buzzes();
    UserInfo::Instance().Settings().vibration = false;
    player.Play();
    RunFrames(30);
    EXPECT_EQ(Buzzes(), before);
}

TEST_F(VibrationPatternPlayerTest, PlaysATypedPatternOnceAndRefusesFaultyOnes) {
    player.SetPattern("10, x", "1");
    EXPECT_EQ(CountLogLines("segment: x at index 1"), 1);
    EXPECT_EQ(CountLogLines("too short"), 1);
    player.SetPattern("10, 60", "");
    EXPECT_EQ(CountLogLines("expected 1, got 0"), 1);
    EXPECT_FALSE(player.IsPlaying());

    // A valid pattern starts without a call to Play. Its 130 ms end in the eighth frame: seven
    // frames make 117 ms, nine make 150.
    player.SetPattern("10, 60, 20, 40", "100, 200");
    RunFrames(7);
    EXPECT_TRUE(player.IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Buzzes(), 1);
}

} // namespace
} // namespace peelbox

#include "e2e/screens/ScreensTest.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "game/feedback/music/MusicManagerOld.h"

namespace peelbox {
namespace {

using namespace engine;

class LevelMusicTest : public ScreensTest {
protected:
    static const MusicManagerOld& Music() { return MusicManagerOld::Instance(); }

    static bool IsMusicHeard() {
        const Voice& voice = Music().AudioSource();
        return Music().IsPlaying() && voice.IsPlaying() && voice.Settings().volume == 1;
    }

    /// Counts the tracks that the music begins from now on.
    void CountTracks() {
        GetMixer().VoiceStarted().Connect(nullptr, [this](const Voice& voice) {
            if (&voice == &Music().AudioSource())
                ++tracksBegun;
        });
    }

    /// Waits, and notes whether the music was heard at full volume in every frame.
    void WaitListening(std::string_view what, const std::function<bool()>& condition) {
        WaitFor(what, [&] {
            wasAlwaysHeard = wasAlwaysHeard && IsMusicHeard();
            return condition();
        });
    }

    int tracksBegun = 0;
    bool wasAlwaysHeard = true;
};

TEST_F(LevelMusicTest, AReplayInsideTheLossesFadeBringsTheMusicBack) {
    StartAtHome();
    Play();
    LoseTheLevel();
    GiveUp();
    // The popup has just begun to fade the music out, so the tap lands inside that fade.
    ASSERT_TRUE(Music().IsPlaying() && Music().AudioSource().Settings().volume < 1);
    CountTracks();
    game.Tap(FindButton("btnRestart").value());
    WaitUntilPlayable();
    RunSeconds(1);
    EXPECT_TRUE(IsMusicHeard());
    EXPECT_EQ(tracksBegun, 1);
}

TEST_F(LevelMusicTest, GoingHomeInsideTheLossesFadeBringsTheMusicBack) {
    StartAtHome();
    Play();
    LoseTheLevel();
    GiveUp();
    game.Tap(FindButton("btnHome").value());
    WaitForScene("Home");
    RunSeconds(1);
    EXPECT_TRUE(IsMusicHeard());
}

TEST_F(LevelMusicTest, AReplayWhileTheMusicPlaysOnLeavesItAlone) {
    StartAtHome();
    Play();
    ASSERT_TRUE(IsMusicHeard());
    CountTracks();
    Press("Button Settings");
    Press("btnReplay");
    WaitListening("the replay", [] { return IsGameState(GameStateEnum::Preparing); });
    WaitListening("the replayed level", [] { return IsGameState(GameStateEnum::Playing); });
    EXPECT_TRUE(wasAlwaysHeard);
    EXPECT_EQ(tracksBegun, 0);
}

} // namespace
} // namespace peelbox

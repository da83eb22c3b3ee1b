/*
 * Checks sound effects and both music players by what the mixer and the recorded audio show.
 * Effects are started through free functions that return a SoundHandle, and the SoundManager gives
 * them voices that are used again and again. The music tests build on the same fixture, with
 * Listen telling whether anything can be heard, and follow playlists, muting and fades over time.
 */
#include "engine/assets/Template.h"
#include "game/data/profile/UserInfo.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/music/MusicManager.h"
#include "game/feedback/music/MusicManagerOld.h"
#include "game/feedback/sound/SoundEmitter.h"
#include "game/feedback/sound/SoundManager.h"
#include "support/WorldTest.h"

#include <algorithm>
#include <set>

namespace peelbox {
namespace {

class SoundTest : public WorldTest {
protected:
    // The JSON is put together around the number, so a test can choose its own limit on frequent
    // sounds.
    void MakeManager(int maxSoundInstances) {
        Instantiate(R"({"SoundManager": {"soundList": "sounds/effects", "maxSoundInstances": )" +
                    std::to_string(maxSoundInstances) + "}}");
    }

    /// The loudest sample of the next half second.
    float Listen() {
        devices.audio.open = true;
        // These two frames flush out what was mixed before the call, and their samples are then
        // thrown away.
        RunFrames(2);
        devices.audio.recorded.clear();
        RunSeconds(0.5f);
        // The maximum of an empty range is undefined, so the half second above must have recorded
        // something.
        return std::ranges::max(devices.audio.recorded);
    }
};

TEST_F(SoundTest, AStaleHandleCannotReachTheNextSoundOnItsVoice) {
    MakeManager(8);
    const SoundHandle click = PlaySound("sfx_ui_button_click");
    const SoundEmitter* voice = click.Get();
    ASSERT_TRUE(RunUntil([&] { return !click; }, 1));

    const SoundHandle peel = PlayLoopingSound("sfx_tape_peel_start");
    // Makes sure that the emitter is the same one. On another emitter the stale calls below would
    // prove nothing.
    ASSERT_EQ(peel.Get(), voice);
    int starts = 0;
    // Connected after the peel has started, so any count comes from a restart.
    engine::GetMixer().VoiceStarted().Connect(nullptr, [&](const engine::Voice&) { ++starts; });
    // click still refers to the earlier sound. Neither call may restart or stop the peel that now
    // has its emitter.
    click.Restart();
    click.Stop();
    RunSeconds(5);
    EXPECT_TRUE(peel);
    EXPECT_EQ(starts, 0);

    peel.Restart();
    EXPECT_EQ(starts, 1);
    peel.Stop();
    // Stopping an already stopped sound must do no harm.
    peel.Stop();
    EXPECT_TRUE(SoundManager::Instance().ActiveSoundEmitters().empty());
}

TEST_F(SoundTest, AFrequentSoundCutsOffOnlyTheOldestFrequentOne) {
    // Four coins are played under each cap. A cap of 3 leaves three of them and the loop, 4
    // emitters in all; a cap of 0 counts as 1 and leaves 2.
    for (const int cap : {3, 0}) {
        Restart();
        MakeManager(cap);
        // The loop is older than every coin, so it would be the first to go if age alone decided.
        const SoundHandle loop = PlayLoopingSound("sfx_booster_scissors");
        std::array<SoundHandle, 4> coins;
        std::ranges::generate(coins, [] { return PlayVariedSound("sfx_coin_touch"); });
        EXPECT_TRUE(loop && !coins.front() && coins.back());
        EXPECT_EQ(SoundManager::Instance().ActiveSoundEmitters().size(), 1 + std::max(cap, 1));
    }
}

TEST_F(SoundTest, WhatIsMissingPlaysNothing) {
    EXPECT_FALSE(PlaySound("sfx_win"));
    // There is no manager in the scene yet, so this one comes without a sound list. The two calls
    // leave a single error between them.
    EXPECT_FALSE(SoundManager::Instance().PlaySound("sfx_win"));
    EXPECT_EQ(TakeErrors("soundList"), 1);

    Restart();
    MakeManager(8);
    EXPECT_FALSE(PlaySound("sfx_unheard_of"));
    EXPECT_EQ(CountLogLines("The sound sfx_unheard_of could not be found!"), 1);
}

TEST_F(SoundTest, EverySoundIsHeardUnlessThePlayerHasSoundOff) {
    engine::Resources().Require<engine::Template>("Prefabs/Services")->Instantiate();
    RunFrames();
    for (const SoundData& sound : engine::Resources().Require<SoundDataList>("sounds/effects")->sounds) {
        for (const bool on : {true, false}) {
            UserInfo::Instance().ApplyAudioSettingToMixer(AudioGroup::SFX, on);
            // Looped, so that even a very short sound fills the time in which Listen records.
            PlayLoopingSound(sound.name);
            EXPECT_EQ(Listen() > 0.01f, on) << sound.name;
            // Without this the next round would still hear the present sound.
            SoundManager::Instance().StopAll();
        }
    }
}

class MusicTest : public SoundTest {
protected:
    // Three short clips let a playlist go round quickly, and the tests below count on the fade of
    // 0.5 seconds.
    MusicTest() {
        Instantiate(R"({"MusicManagerOld": {"fadeDuration": 0.5, "defaultPlaylist": {"sounds": [
            {"clip": "sounds/sfx_win"}, {"clip": "sounds/sfx_lose"}, {"clip": "sounds/sfx_gift_level"}]}}})");
        UserInfo::Instance().Settings().music = true;
    }
};

TEST_F(MusicTest, GoesRoundOneShuffledOrder) {
    std::vector<std::string> tracks;
    engine::GetMixer().VoiceStarted().Connect(
        nullptr, [&](const engine::Voice& voice) { tracks.push_back(voice.Settings().clip->Name()); });
    MusicManagerOld::Instance().PlayDefaultPlaylist();
    // Six starts are two full rounds of the three tracks. The second must repeat the order of the
    // first and not shuffle again.
    ASSERT_TRUE(RunUntil([&] { return tracks.size() == 6; }));
    EXPECT_EQ(std::set(tracks.begin(), tracks.end()).size(), 3);
    EXPECT_TRUE(std::equal(tracks.begin() + 3, tracks.end(), tracks.begin()));
}

TEST_F(MusicTest, PlaysOnMutedAndFadesOutWhileTimeStandsStill) {
    MusicManagerOld& music = MusicManagerOld::Instance();
    music.PlayDefaultPlaylist(false);
    UserInfo::Instance().Settings().music = false;
    EXPECT_EQ(Listen(), 0);
    UserInfo::Instance().Settings().music = true;
    // Heard again without another call to play, so the music ran on while muted.
    EXPECT_GT(Listen(), 0.01f);

    // Time stands still from here, so the fade has to use real time. After 0.25 of its 0.5 seconds
    // the volume is about half.
    world->SetTimeScale(0);
    music.Stop();
    RunSeconds(0.25f);
    EXPECT_NEAR(music.AudioSource().Settings().volume, 0.5f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_FALSE(music.IsPlaying() || music.AudioSource().IsPlaying());
}

TEST_F(MusicTest, TheQueuePlayerFadesOneVoiceIntoAnother) {
    MusicManager& music =
        *Instantiate(R"({"MusicManager": {"initialPlaylist": ["sounds/sfx_win"]}})").Get<MusicManager>();
    // Lets the first track finish fading in before the second one is asked for.
    RunSeconds(1.1f);
    music.Play(engine::Resources().Require<engine::Sound>("sounds/sfx_lose"));
    RunSeconds(0.5f);
    // The two volumes add up to 1. They are not 0.5 each, as the fade does not move evenly.
    EXPECT_NEAR(music.Current()->Settings().volume, 0.74f, 0.01f);
    EXPECT_NEAR(music.Previous()->Settings().volume, 0.26f, 0.01f);
    // By now 1.1 seconds have passed since the change, and the old voice has been let go.
    RunSeconds(0.6f);
    EXPECT_EQ(music.Previous(), nullptr);
    EXPECT_TRUE(music.Current()->IsPlaying());
}

} // namespace
} // namespace peelbox

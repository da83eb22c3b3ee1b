/*
 * Renders a known tone through the mixer and checks its pitch, loudness and smoothness, then the
 * timing of voices and the refusal of bad files. Play puts the tone on a new voice, Listen renders
 * a stretch and returns its left side, and SettledLevel reads the peak after changes have faded
 * in. The tone peaks at 0.5, so the expected levels are 0.5 times the gains under test.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Voice.h"
#include "engine/device/AudioOutput.h"
#include "support/WorldTest.h"

#include <algorithm>

using namespace engine;

namespace {

// Copies the numbers in the machine's own byte order, which must be little-endian, as WAV data is.
template <class Number>
void Append(std::string& bytes, std::initializer_list<Number> numbers) {
    bytes.append(reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(Number));
}

/// Half a second of 440 Hz at half of full scale, which begins on a crest and loops without a seam.
std::string ToneWav() {
    constexpr std::uint32_t Rate = 32000;
    std::string bytes = "RIFF....WAVEfmt ";
    // The format chunk's 16 bytes, with pairs of 16-bit fields packed into one number: 0x00010001
    // is PCM and one channel, 0x00100002 is 2 bytes per frame and 16 bits per sample.
    Append<std::uint32_t>(bytes, {16, 0x00010001, Rate, Rate * 2, 0x00100002});
    bytes += "data";
    // The size of the data in bytes, which equals Rate because half a second has Rate / 2 samples
    // of 2 bytes.
    Append<std::uint32_t>(bytes, {Rate});
    for (std::uint32_t i = 0; i < Rate / 2; ++i)
        Append(bytes, {static_cast<std::int16_t>(16384 * std::cos(2.0 * Pi * 440 * i / Rate))});
    return bytes;
}

/// The most that the tone itself moves from one sample to the next is 0.031.
constexpr float ClickSize = 0.04f;

struct MixerTest : WorldTest {
    Voice& Play(VoiceSettings settings = {}) {
        auto& voice = CreateNode("Voice").Add<Voice>();
        voice.Settings() = std::move(settings);
        voice.Settings().clip = tone;
        voice.Play();
        return voice;
    }

    /// Renders on, and returns the left side of that stretch.
    std::vector<float> Listen(float seconds) {
        // Left and right samples alternate, so the length is doubled after rounding to keep it
        // even.
        std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * AudioSampleRate));
        GetMixer().Render(stereo);
        std::vector<float> left;
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            left.push_back(stereo[i]);
            // The last sample is kept between calls, so a click at the border of two stretches is
            // caught too.
            largestJump = std::max(largestJump, std::abs(stereo[i] - lastSample));
            lastSample = stereo[i];
        }
        return left;
    }

    float SettledLevel() {
        // The first stretch is thrown away to let fades finish. The second spans almost nine
        // cycles of 440 Hz, enough to contain a crest.
        Listen(0.02f);
        return std::ranges::max(Listen(0.02f));
    }

    Asset<Sound> tone = std::make_shared<Sound>("tone", SharedBytes(ToneWav()));
    float lastSample = 0;
    float largestJump = 0;
};

TEST_F(MixerTest, PlaysAtTheSoundsOwnRateTimesThePitch) {
    Play({.loop = true, .pitch = 1.5f});
    const std::vector<float> heard = Listen(1);
    int cycles = 0;
    for (std::size_t i = 1; i < heard.size(); ++i)
        cycles += heard[i - 1] < 0 && heard[i] >= 0;
    // 440 * 1.5 = 660 upward crossings in one second. The loop is needed because the tone lasts
    // only a third of a second at this pitch.
    EXPECT_EQ(cycles, 660);
}

TEST_F(MixerTest, NeverClicksOnStartingLoopingMutingRestartingStoppingOrEnding) {
    Voice& voice = Play({.loop = true});
    // Long enough to pass the loop's seam at 0.5 and 1 second. The tone begins on a crest, so a
    // start without a fade would jump by 0.5.
    Listen(1.2f);
    for (const bool mute : {true, false}) {
        voice.Settings().mute = mute;
        EXPECT_NEAR(SettledLevel(), mute ? 0 : 0.5f, 0.01f);
    }
    voice.Play();
    Listen(0.1f);
    voice.GetNode().SetActive(false);
    EXPECT_EQ(SettledLevel(), 0);
    Play();
    Listen(0.5f);
    EXPECT_EQ(SettledLevel(), 0);
    EXPECT_LT(largestJump, ClickSize);
}

TEST_F(MixerTest, AddsUpTheDecibelsOfAGroupAndItsParents) {
    Mixer& mixer = GetMixer();
    mixer.SetLayout({{"All", "", "all"}, {"Music", "All", "music"}, {"Effects", "All", "effects"}});
    Play({.mixerGroup = "Effects", .loop = true});
    mixer.SetParameter("music", -144);
    EXPECT_NEAR(SettledLevel(), 0.5f, 0.005f);
    mixer.SetParameter("all", -6.02f);
    mixer.SetParameter("effects", -6.02f);
    // -6.02 decibels halve the level, and the group and its parent each apply it once: 0.5 / 2 / 2
    // = 0.125. Music is a sibling, so its silence has no effect here.
    EXPECT_NEAR(SettledLevel(), 0.125f, 0.005f);
    mixer.SetParameter("effects", -144);
    EXPECT_EQ(SettledLevel(), 0);

    EXPECT_FALSE(mixer.SetParameter("voices", 0));
    // A group cannot be its own parent.
    EXPECT_THROW(mixer.SetLayout({{"Ring", "Ring"}}), ContentError);
}

TEST_F(MixerTest, ScalesByVolumePanAndDistance) {
    // The voices stand at the origin, 4 away. The default rolloff gives a quarter, hence 0.125,
    // and the linear one gives (10 - 4) / (10 - 2) = 0.75, hence 0.375.
    GetMixer().GetListener().position = {4, 0, 0};
    const std::pair<VoiceSettings, float> cases[] = {
        {{.volume = 0.5f}, 0.25f},
        {{.panStereo = 1}, 0},
        {{.panStereo = -1}, 0.5f},
        {{.spatialBlend = 1}, 0.125f},
        {{.spatialBlend = 1, .minDistance = 2, .maxDistance = 10, .rolloffMode = Rolloff::Linear}, 0.375f},
    };
    for (const auto& [settings, level] : cases) {
        Voice& voice = Play(settings);
        EXPECT_NEAR(SettledLevel(), level, 0.005f);
        // Otherwise this voice would add to the level of the next case.
        voice.Stop();
    }
}

TEST_F(MixerTest, KeepsACrowdWithinFullScaleAndHearsTheMostImportant) {
    std::vector<Voice*> crowd;
    for (std::size_t i = 0; i < Mixer::MaxAudibleVoices; ++i)
        crowd.push_back(&Play());
    // The voices run in step, so their plain sum would far exceed full scale.
    EXPECT_THAT(SettledLevel(), testing::AllOf(testing::Gt(0.9f), testing::Le(1.0f)));

    for (Voice* voice : crowd)
        voice->Settings().volume = 0;
    Play();
    // Silent voices still hold their places, and a newcomer of equal priority does not displace
    // them. A lower priority number does.
    EXPECT_EQ(SettledLevel(), 0);
    Play({.priority = 0});
    EXPECT_NEAR(SettledLevel(), 0.5f, 0.005f);
}

TEST_F(MixerTest, VoicesTakeTheirTimeWithoutASoundCardAndWithTimeStopped) {
    // Voices keep to real time, and nothing renders here, so their progress must come from the
    // frames alone.
    world->SetTimeScale(0);
    Voice& plain = Play();
    Voice& fast = Play({.pitch = 2});
    Voice& looping = Play({.loop = true});
    Voice& paused = Play();
    RunFrames(20);
    paused.Pause();
    EXPECT_TRUE(plain.IsPlaying());
    // At pitch 2 the tone lasts 0.25 seconds, less than the third of a second that 20 frames take.
    EXPECT_FALSE(fast.IsPlaying());

    RunFrames(20);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    paused.Play();
    // The pause came after 20 frames of the tone's 30, so 10 remain: it still plays after 8 more
    // and has ended after 12.
    RunFrames(8);
    EXPECT_TRUE(paused.IsPlaying());
    RunFrames(4);
    EXPECT_FALSE(paused.IsPlaying());
}

TEST(Sound, RefusesEveryTruncatedOrForeignFile) {
    const std::string wav = ToneWav();
    EXPECT_FLOAT_EQ(Sound("tone", SharedBytes(wav)).Length(), 0.5f);
    // The header takes 44 bytes, so the longer of these files are whole up to there but lack most
    // of the promised data.
    for (std::size_t size = 0; size < 64; ++size)
        EXPECT_THROW(Sound("tone", SharedBytes(wav.substr(0, size))), ContentError) << size;
    // Byte offsets into the header: the RIFF mark, the format code, the channel count, the top
    // byte of the sample rate and the bits per sample.
    for (const std::size_t field : {0, 20, 22, 27, 34}) {
        std::string foreign = wav;
        foreign[field] = 8;
        EXPECT_THROW(Sound("tone", SharedBytes(foreign)), ContentError) << field;
    }
}

} // namespace

/*
 * Plays interleaved stereo samples through SDL's queue instead of a callback. FramesWanted tells
 * how many frames would bring the queue back to the working level, and Queue appends samples.
 * Without an open device, they answer 0 and do nothing.
 */
#include "engine/device/desktop/SoundCard.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int Channels = 2;
constexpr int FramesPerFetch = 512;
/// 58 ms: enough to bridge two late pictures, and still heard as one with the tap.
constexpr int WorkingLevel = 5 * FramesPerFetch;

} // namespace

SoundCard::SoundCard() : _audio(SDL_INIT_AUDIO) {
    const SDL_AudioSpec wanted{
        .freq = AudioSampleRate, .format = AUDIO_F32SYS, .channels = Channels, .samples = FramesPerFetch};
    if (_audio.IsRunning())
        _device = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &wanted, nullptr, /*allowed_changes=*/0);
    if (_device != 0)
        SDL_PauseAudioDevice(_device, 0);
    else
        LogWarning("Playing without sound: {}", SDL_GetError());
}

SoundCard::~SoundCard() {
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
}

int SoundCard::FramesWanted() const {
    if (!IsOpen())
        return 0;
    // SDL counts bytes, and a stereo frame takes 2 * 4 = 8: with 8192 bytes queued, 1024 frames
    // are waiting and 2560 - 1024 = 1536 are wanted.
    const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(_device) / (Channels * sizeof(float)));
    return std::max(WorkingLevel - queued, 0);
}

void SoundCard::Queue(std::span<const float> samples) {
    if (IsOpen())
        SDL_QueueAudio(_device, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

} // namespace engine

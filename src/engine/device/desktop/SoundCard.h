#pragma once

#include "engine/device/AudioOutput.h"
#include "engine/device/desktop/SdlSubsystem.h"

namespace engine {

/// The system's default sound output. Where that cannot be opened it stays closed, and the game is silent.
class SoundCard : public AudioOutput {
public:
    SoundCard();
    ~SoundCard() override;

    bool IsOpen() const override { return _device != 0; }
    int FramesWanted() const override;
    void Queue(std::span<const float> samples) override;

private:
    SdlSubsystem _audio;
    std::uint32_t _device = 0;
};

} // namespace engine

#pragma once

#include "engine/core/Math.h"
#include "game/feedback/sound/SoundHandle.h"

#include <optional>

namespace peelbox {

class SoundManager;
struct SoundData;

/// One request for a sound, put together by chained calls.
class SoundBuilder {
public:
    explicit SoundBuilder(SoundManager& manager);

    SoundBuilder& WithPosition(const engine::Vec3& position);
    /// In place of the definition's pitch.
    SoundBuilder& WithPitch(float pitch);
    SoundBuilder& WithRandomPitch();
    SoundBuilder& WithLoop(bool loop);

    /// A missing definition is an error.
    SoundHandle Play(const SoundData* soundData) const;

private:
    engine::Handle<SoundManager> _soundManager;
    engine::Vec3 _position{0};
    std::optional<float> _pitch;
    bool _randomPitch = false;
    bool _loop = false;
};

} // namespace peelbox

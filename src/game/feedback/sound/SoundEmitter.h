#pragma once

#include "game/feedback/sound/SoundData.h"

namespace peelbox {

/// A pooled voice. It goes back to the pool by itself when its sound ends; keep a `SoundHandle`, never the emitter.
class SoundEmitter : public engine::Component {
public:
    void Initialize(const SoundData& data);
    const SoundData& Data() const { return _data; }
    const engine::Voice& AudioSource() const { return *_audioSource; }

    void Play();
    /// Also gives the voice back to the pool.
    void Stop();
    void Restart();
    void Pause();

    void WithPitch(float pitch);
    /// Adds a random amount to the pitch.
    void WithRandomPitch(float min = -0.05f, float max = 0.05f);
    void SetLoop(bool loop);

    /// Changes each time the pool takes the voice back.
    int Lease() const { return _lease; }
    void EndLease() { ++_lease; }

private:
    void OnCreate() override;
    engine::Routine WaitForSoundToEnd();
    void ReturnToPool();

    engine::Handle<engine::Voice> _audioSource;
    engine::RoutineHandle _endWait;
    SoundData _data;
    int _lease = 0;
};

} // namespace peelbox

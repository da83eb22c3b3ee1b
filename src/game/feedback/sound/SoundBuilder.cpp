/*
 * Collects the options of one sound and applies them in Play, which takes an emitter from the
 * manager, initializes it from the definition, puts the overrides on top and starts it. Play
 * changes nothing in the builder, so the same one can start several sounds.
 */
#include "game/feedback/sound/SoundBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/feedback/sound/SoundEmitter.h"
#include "game/feedback/sound/SoundManager.h"

namespace peelbox {

SoundBuilder::SoundBuilder(SoundManager& manager) : _soundManager(&manager) {}

SoundBuilder& SoundBuilder::WithPosition(const engine::Vec3& position) {
    _position = position;
    return *this;
}

SoundBuilder& SoundBuilder::WithPitch(float pitch) {
    _pitch = pitch;
    return *this;
}

SoundBuilder& SoundBuilder::WithRandomPitch() {
    _randomPitch = true;
    return *this;
}

SoundBuilder& SoundBuilder::WithLoop(bool loop) {
    engine::LogInfo("Loop: {}", engine::BoolText(loop));
    _loop = loop;
    return *this;
}

SoundHandle SoundBuilder::Play(const SoundData* soundData) const {
    if (!soundData) {
        engine::LogError("SoundData is null");
        return {};
    }
    if (!_soundManager)
        return {};

    SoundEmitter& emitter = _soundManager->Get(*soundData);
    // Comes before the pitch and loop calls, which adjust what it sets up.
    emitter.Initialize(*soundData);
    emitter.GetNode().SetPosition(_position);
    if (_pitch)
        emitter.WithPitch(*_pitch);
    // When both are asked for, the random pitch is applied after the fixed one.
    if (_randomPitch)
        emitter.WithRandomPitch(soundData->minRandomPitch, soundData->maxRandomPitch);
    if (soundData->frequentSound)
        _soundManager->AddFrequentSoundEmitter(emitter);
    // Can only turn looping on: WithLoop(false) leaves the emitter as Initialize made it.
    if (_loop) {
        engine::LogInfo("Loop: True");
        emitter.SetLoop(true);
    }
    emitter.Play();
    return SoundHandle(emitter);
}

} // namespace peelbox

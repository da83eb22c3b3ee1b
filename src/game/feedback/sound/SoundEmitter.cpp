/*
 * Runs one voice through a playing of a sound. The settings are copied in first, then playback
 * starts together with a routine that polls for the end. Whether the sound runs out or is stopped,
 * the emitter finishes in ReturnToPool, where the manager takes it back.
 */
#include "game/feedback/sound/SoundEmitter.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/feedback/sound/SoundManager.h"

namespace peelbox {

ENGINE_COMPONENT(SoundEmitter);

void SoundEmitter::Initialize(const SoundData& data) {
    _data = data;
    _audioSource->Settings() = static_cast<const engine::VoiceSettings&>(data);
}

void SoundEmitter::Play() {
    // Drops the watcher of an earlier call, so that one routine at most can return the voice.
    _endWait.Stop();
    _audioSource->Play();
    _endWait = StartRoutine(WaitForSoundToEnd());
}

void SoundEmitter::Stop() {
    // The watcher goes first, or it would find the voice silent and return it a second time.
    _endWait.Stop();
    _audioSource->Stop();
    ReturnToPool();
}

void SoundEmitter::Restart() {
    _audioSource->Stop();
    _audioSource->Play();
}

void SoundEmitter::Pause() {
    _audioSource->Pause();
}

void SoundEmitter::WithPitch(float pitch) {
    _audioSource->Settings().pitch = pitch;
}

void SoundEmitter::WithRandomPitch(float min, float max) {
    // Adds to the pitch already set, so a fixed pitch has to come first: 1.2 with a draw of -0.03
    // gives 1.17.
    _audioSource->Settings().pitch += engine::Dice().Range(min, max);
}

void SoundEmitter::SetLoop(bool loop) {
    engine::LogInfo("SetLoop: {} on {}", engine::BoolText(loop), Name());
    _audioSource->Settings().loop = loop;
}

void SoundEmitter::OnCreate() {
    _audioSource = &GetNode().GetOrAdd<engine::Voice>();
}

engine::Routine SoundEmitter::WaitForSoundToEnd() {
    // Even a sound without a clip keeps its voice until its caller has a handle to it.
    co_await engine::NextFrame();
    while (_audioSource->IsPlaying())
        co_await engine::NextFrame();
    ReturnToPool();
}

void SoundEmitter::ReturnToPool() {
    if (SoundManager* manager = SoundManager::TryGetInstance())
        manager->ReturnToPool(*this);
}

} // namespace peelbox

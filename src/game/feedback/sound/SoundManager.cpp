/*
 * Finds sounds by name and lends out emitters to play them. Get moves an emitter from the idle
 * list to the active one, and ReturnToPool moves it back or destroys it when enough are idle.
 * Frequent sounds are listed a second time, beside the active list, so that their number can be
 * capped; Get only makes room, and its caller must add the new emitter.
 */
#include "game/feedback/sound/SoundManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/data/profile/UserInfo.h"
#include "game/feedback/sound/SoundEmitter.h"

#include <algorithm>

namespace peelbox {

ENGINE_COMPONENT(SoundManager);

SoundHandle SoundManager::PlaySound(std::string_view key, const SoundOptions& options) {
    const SoundData* data = GetSoundData(key);
    if (!data)
        return {};
    SoundBuilder request = CreateSoundBuilder().WithPosition(options.position);
    if (options.pitch != 1)
        request.WithPitch(options.pitch);
    if (options.randomPitch)
        request.WithRandomPitch();
    if (options.isLoop) {
        engine::LogInfo("Loop sound: True");
        request.WithLoop(true);
    }
    return request.Play(data);
}

const SoundData* SoundManager::GetSoundData(std::string_view key) const {
    if (!_soundList) {
        engine::LogError("SoundManager has no soundList to find {} in", key);
        return nullptr;
    }
    // With duplicate names the first definition wins. The answer points into the list itself, so
    // it holds only while the list stays loaded and unchanged.
    const auto data = std::ranges::find(_soundList->sounds, key, &SoundData::name);
    if (data != _soundList->sounds.end())
        return &*data;
    engine::LogInfo("The sound {} could not be found!", key);
    return nullptr;
}

void SoundManager::StopAll() {
    // Goes through a copy, because each Stop ends in ReturnToPool, which erases from the active
    // list.
    for (SoundEmitter* emitter : std::vector(_activeSoundEmitters))
        emitter->Stop();
}

SoundEmitter& SoundManager::Get(const SoundData& data) {
    // Room is made before a voice is taken, so the one just stopped can be reused at once.
    if (data.frequentSound)
        MakeRoomForFrequentSound();
    SoundEmitter& emitter = TakeFromPool();
    emitter.GetNode().SetActive(true);
    _activeSoundEmitters.emplace_back(&emitter);
    return emitter;
}

void SoundManager::AddFrequentSoundEmitter(SoundEmitter& emitter) {
    _frequentSoundEmitters.emplace_back(&emitter);
}

void SoundManager::ReturnToPool(SoundEmitter& emitter) {
    // Being in the active list is what marks a voice as lent out. A second return fails here,
    // before it could put the same voice into the idle list twice.
    if (!engine::RemoveFirst(_activeSoundEmitters, &emitter)) {
        if (_collectionCheck)
            engine::LogError("The voice of {} is in the pool already", emitter.Data().name);
        return;
    }
    engine::RemoveFirst(_frequentSoundEmitters, &emitter);
    emitter.EndLease();
    emitter.GetNode().SetActive(false);
    if (engine::Count(_idleSoundEmitters) < _maxPoolSize)
        _idleSoundEmitters.emplace_back(&emitter);
    else
        emitter.GetNode().Destroy();
}

void SoundManager::OnWake() {
    PersistentSingleton::OnWake();
    // A surplus manager must not touch the shared mixer.
    if (!IsInstance())
        return;
    // Reserves space for the list but makes no voices. A negative capacity would turn into a huge
    // unsigned size, hence the floor of 0.
    _idleSoundEmitters.reserve(static_cast<std::size_t>(std::max(_defaultCapacity, 0)));
    if (_mixer)
        engine::GetMixer().SetLayout(*_mixer);
}

void SoundManager::OnStart() {
    UserInfo::Instance().ApplyAudioSettingsToMixer();
}

void SoundManager::MakeRoomForFrequentSound() {
    // New entries go to the back, so the front is the oldest, and stopping it also removes it from
    // this list. The check for empty protects front() when the cap is 0 or less.
    if (!_frequentSoundEmitters.empty() && engine::Count(_frequentSoundEmitters) >= _maxSoundInstances)
        _frequentSoundEmitters.front()->Stop();
}

SoundEmitter& SoundManager::TakeFromPool() {
    if (_idleSoundEmitters.empty()) {
        engine::Node& node = _soundEmitterTemplate ? _soundEmitterTemplate->Instantiate(&GetNode())
                                                   : engine::CreateNode("SoundEmitter", &GetNode());
        return node.GetOrAdd<SoundEmitter>();
    }
    const engine::Handle<SoundEmitter> emitter = _idleSoundEmitters.back();
    _idleSoundEmitters.pop_back();
    return *emitter;
}

} // namespace peelbox

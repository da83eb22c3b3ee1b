#pragma once

#include "engine/audio/Mixer.h"
#include "game/feedback/sound/SoundBuilder.h"
#include "game/feedback/sound/SoundData.h"
#include "game/framework/Singleton.h"

namespace peelbox {

struct SoundOptions {
    engine::Vec3 position{0};
    /// 1 leaves the definition's own.
    float pitch = 1;
    bool randomPitch = false;
    bool isLoop = false;
};

/// Plays every sound effect, by its id, on a voice from a pool.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    /// Both log an id that has no definition, and answer nothing.
    SoundHandle PlaySound(std::string_view key, const SoundOptions& options = {});
    const SoundData* GetSoundData(std::string_view key) const;
    SoundBuilder CreateSoundBuilder() { return SoundBuilder(*this); }
    void StopAll();

    /// A voice from the pool, still to be set up. For a frequent sound it may stop the oldest one to make room.
    SoundEmitter& Get(const SoundData& data);
    /// Counts the voice against the cap until it returns.
    void AddFrequentSoundEmitter(SoundEmitter& emitter);
    void ReturnToPool(SoundEmitter& emitter);
    /// Oldest first.
    const std::vector<engine::Handle<SoundEmitter>>& ActiveSoundEmitters() const { return _activeSoundEmitters; }

    /// Null when this manager was given no layout for it.
    engine::Mixer* AudioMixer() const { return _mixer ? &engine::GetMixer() : nullptr; }

private:
    void OnWake() override;
    void OnStart() override;
    void MakeRoomForFrequentSound();
    SoundEmitter& TakeFromPool();

    engine::Asset<engine::MixerLayout> _mixer;
    engine::Asset<SoundDataList> _soundList;
    /// Without one a voice is a bare node.
    engine::Asset<engine::Template> _soundEmitterTemplate;
    /// Makes returning an idle voice an error.
    bool _collectionCheck = true;
    int _defaultCapacity = 10;
    /// The most voices that are kept idle.
    int _maxPoolSize = 100;
    /// The most frequent sounds that play at once.
    int _maxSoundInstances = 30;

    std::vector<engine::Handle<SoundEmitter>> _idleSoundEmitters;
    std::vector<engine::Handle<SoundEmitter>> _activeSoundEmitters;
    std::vector<engine::Handle<SoundEmitter>> _frequentSoundEmitters;

    ENGINE_FIELDS(SoundManager, PersistentSingleton<SoundManager>, _mixer, _soundList, _soundEmitterTemplate,
                  _collectionCheck, _defaultCapacity, _maxPoolSize, _maxSoundInstances)
};

} // namespace peelbox

#pragma once

#include "engine/scene/Component.h"

#include <span>
#include <string_view>
#include <vector>

namespace peelbox {

/// Buzzes in a rhythm: pairs of a vibration and a pause, in milliseconds. The times only space the device's own short
/// vibration, and the amplitudes, one for each pair, are kept but not felt.
class VibrationPatternPlayer : public engine::Object {
public:
    /// `host` runs the routines, and outlives this.
    explicit VibrationPatternPlayer(engine::Component& host) : _host(host) {}
    ~VibrationPatternPlayer() override { Stop(); }

    bool IsPlaying() const { return _isPlaying; }
    /// Ignores a pattern without a pair, or with the wrong number of amplitudes.
    void Set(std::span<const int> patternMs, std::span<const int> amplitudes);
    /// Reads both from numbers with commas between them, and plays the pattern once; warns about a faulty one.
    void SetPattern(std::string_view patternCsv, std::string_view amplitudeCsv);

    /// Loops until stopped. The player's vibration setting is only read at the start.
    void Play() { PlayInternal(/*loop=*/true); }
    void PlayOnce() { PlayInternal(/*loop=*/false); }
    void Stop();

private:
    void PlayInternal(bool loop);
    engine::Routine Loop();
    engine::Routine Once();

    engine::Component& _host;
    engine::RoutineHandle _routine;
    std::vector<int> _patternMs;
    std::vector<int> _amplitudes;
    bool _isPlaying = false;
};

/// Silences a player for as long as the application is paused.
class VibrationPauseHandler : public engine::Component {
public:
    void Init(VibrationPatternPlayer& player) { _player = &player; }

private:
    void OnPause(bool paused) override;

    engine::Handle<VibrationPatternPlayer> _player;
    bool _wasPlayingBeforePause = false;
};

} // namespace peelbox

#pragma once

#include "game/tape/VibrationPatternPlayer.h"

#include <memory>

namespace peelbox {

class TapeView;

/// The sound and the buzz of moving tapes. However many move, they share one voice and one vibration.
class PeelFeedback {
public:
    /// `host` runs the vibration's routines, and outlives this.
    explicit PeelFeedback(engine::Component& host);
    ~PeelFeedback();

    void StartPeelLoopSound(TapeView& tape);
    void StopPeelSoundForTape(const TapeView* tape);
    void StartPeelVibration(TapeView& tape);
    void StopPeelVibrationForTape(const TapeView* tape);
    /// For all tapes at once.
    void StopVibration();
    void StopAll();

    VibrationPatternPlayer& VibrationPlayer() { return _peelVibrationPlayer; }

private:
    struct Voice;

    void StopSound();

    std::unique_ptr<Voice> _peelLoopSound;
    std::vector<engine::Handle<TapeView>> _peelSoundTapes;
    VibrationPatternPlayer _peelVibrationPlayer;
    std::vector<engine::Handle<TapeView>> _peelVibrationTapes;
};

} // namespace peelbox

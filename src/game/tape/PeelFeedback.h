#pragma once

#include "game/feedback/sound/SoundHandle.h"
#include "game/tape/VibrationPatternPlayer.h"

namespace peelbox {

class TapeView;

/// The sound and the buzz of moving tapes. However many move, they share one voice and one vibration.
class PeelFeedback {
public:
    /// `host` runs the vibration's routines, and outlives this.
    explicit PeelFeedback(engine::Component& host);

    void StartPeelLoopSound(TapeView& tape);
    void StopPeelSoundForTape(const TapeView* tape);
    void StartPeelVibration(TapeView& tape);
    void StopPeelVibrationForTape(const TapeView* tape);
    /// For all tapes at once.
    void StopVibration();
    void StopAll();

    VibrationPatternPlayer& VibrationPlayer() { return _peelVibrationPlayer; }

private:
    SoundHandle _peelLoopSound;
    std::vector<engine::Handle<TapeView>> _peelSoundTapes;
    VibrationPatternPlayer _peelVibrationPlayer;
    std::vector<engine::Handle<TapeView>> _peelVibrationTapes;
};

} // namespace peelbox

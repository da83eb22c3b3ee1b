/*
 * Keeps two independent lists of tapes, one for the looping sound and one for the vibration, and
 * switches an effect only when its list fills from empty or runs empty. Start calls join through
 * `JoinAsFirst` and stop calls leave through `LeaveAsLast`. If tape A starts and then B, A's start
 * sets the effect going, and it ends with whichever stop comes second.
 */
#include "game/tape/PeelFeedback.h"

#include "engine/core/Lists.h"
#include "game/feedback/Feedback.h"
#include "game/tape/model/TapeView.h"

#include <array>

namespace peelbox {
namespace {

/// Milliseconds: a buzz and a pause.
constexpr auto DefaultPeelVibrationPattern = std::to_array({10, 60});
constexpr auto DefaultPeelVibrationAmplitudes = std::to_array({160});

/// True when this made the tape the only one.
bool JoinAsFirst(TapeList& holders, TapeView& tape) {
    // A repeated start for the same tape adds no second entry, so a single stop undoes it.
    if (engine::Contains(holders, &tape))
        return false;
    holders.emplace_back(&tape);
    return holders.size() == 1;
}

/// True when this left none.
bool LeaveAsLast(TapeList& holders, const TapeView* tape) {
    // The erase count matters: a stop for a tape that never joined must not count as the last one
    // leaving.
    return std::erase(holders, tape) > 0 && holders.empty();
}

} // namespace

PeelFeedback::PeelFeedback(engine::Component& host) : _peelVibrationPlayer(host) {
    _peelVibrationPlayer.Set(DefaultPeelVibrationPattern, DefaultPeelVibrationAmplitudes);
}

void PeelFeedback::StartPeelLoopSound(TapeView& tape) {
    if (!JoinAsFirst(_peelSoundTapes, tape))
        return;
    if (_peelLoopSound)
        _peelLoopSound.Restart();
    else
        _peelLoopSound = PlayLoopingSound("sfx_tape_peel_start");
}

void PeelFeedback::StopPeelSoundForTape(const TapeView* tape) {
    if (LeaveAsLast(_peelSoundTapes, tape))
        _peelLoopSound.Stop();
}

void PeelFeedback::StartPeelVibration(TapeView& tape) {
    if (JoinAsFirst(_peelVibrationTapes, tape))
        _peelVibrationPlayer.Play();
}

void PeelFeedback::StopPeelVibrationForTape(const TapeView* tape) {
    if (LeaveAsLast(_peelVibrationTapes, tape))
        _peelVibrationPlayer.Stop();
}

void PeelFeedback::StopVibration() {
    _peelVibrationPlayer.Stop();
    // Forgetting the holders makes the next start count as the first again.
    _peelVibrationTapes.clear();
}

void PeelFeedback::StopAll() {
    _peelLoopSound.Stop();
    _peelSoundTapes.clear();
    StopVibration();
}

} // namespace peelbox

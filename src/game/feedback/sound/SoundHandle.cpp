/*
 * Pairs an emitter with the lease number it had when the handle was made, and reaches the emitter
 * only while the two still agree.
 */
#include "game/feedback/sound/SoundHandle.h"

#include "game/feedback/sound/SoundEmitter.h"

namespace peelbox {

SoundHandle::SoundHandle(SoundEmitter& emitter) : _emitter(&emitter), _lease(emitter.Lease()) {}

SoundEmitter* SoundHandle::Get() const {
    // A handle made at lease 4 answers null once a return to the pool has raised the emitter's
    // lease to 5.
    return _emitter && _emitter->Lease() == _lease ? _emitter.Get() : nullptr;
}

void SoundHandle::Stop() const {
    if (SoundEmitter* emitter = Get())
        emitter->Stop();
}

void SoundHandle::Restart() const {
    if (SoundEmitter* emitter = Get())
        emitter->Restart();
}

} // namespace peelbox

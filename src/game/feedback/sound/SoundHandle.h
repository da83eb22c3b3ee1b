#pragma once

#include "engine/core/Handle.h"

namespace peelbox {

class SoundEmitter;

/// One playing of a sound. It turns empty when that ends, so it can never reach the sound that gets the voice next.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(SoundEmitter& emitter);

    /// Null once the sound has ended or been stopped.
    SoundEmitter* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

    /// Both do nothing on an empty handle.
    void Stop() const;
    void Restart() const;

private:
    engine::Handle<SoundEmitter> _emitter;
    int _lease = 0;
};

} // namespace peelbox

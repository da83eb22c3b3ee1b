#pragma once

#include "engine/core/Math.h"

constexpr engine::Size2 PictureSize{540, 960};

/// The floor under every drawn figure: a picture of the game's size and multisampling that is only cleared and shown.
/// It needs a window, with whose context its buffers end.
class BareFrame {
public:
    BareFrame();

    /// Throws when the driver refuses any of it.
    void Draw() const;

private:
    unsigned _framebuffer = 0;
};

#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <span>

namespace engine {

class DrawList;
class Texture;

/// Turns sorted draw lists into pixels.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual void DrawToTexture(const DrawList& camera, const Texture& target) = 0;
    /// Starts from black.
    virtual void DrawPicture(std::span<const DrawList> cameras, const DrawList& overlay, Size2 size) = 0;
    /// Puts the picture in the middle of the window's back buffer, between black bars.
    virtual void Present(Size2 windowSize) = 0;
    /// Waits until all is drawn.
    virtual void Finish() = 0;
    virtual Bitmap ReadPicture() = 0;
};

/// Draws nothing; its pictures are black.
std::unique_ptr<RenderBackend> MakeNullBackend();

/// Needs an OpenGL ES 3 context that is current for as long as it lives. It multisamples in buffers of its own, so the
/// window needs neither depth nor multisampling, and is quicker without.
std::unique_ptr<RenderBackend> MakeGlesBackend();

} // namespace engine

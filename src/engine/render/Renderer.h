#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

/// Draws the world in each frame's draw phase: every enabled camera, then the overlay. It starts with the back end that
/// draws nothing. Whoever owns a window sets another, and swaps the window's buffers after each frame.
class Renderer : public Object {
public:
    Renderer();
    ~Renderer() override;

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    /// While false a frame skips drawing altogether; `Capture` still works.
    void SetDrawsFrames(bool draws) { _drawsFrames = draws; }

    /// Raised for the overlay's list and then for each camera's, for whoever has batches to add. It must not change the
    /// game: a picture may be drawn at any time, or never.
    Signal<DrawList&>& Collecting() { return _collecting; }

    /// Draws the present state, at the display's picture size, and reads it back.
    Bitmap Capture();
    /// The same, into a PNG file. Throws when that cannot be written.
    void SaveShot(const std::string& path);
    /// Waits until the last frame is drawn to the end, for measuring.
    void Finish() { _backend->Finish(); }
    /// In the last picture; the back end that draws nothing has them counted too.
    int DrawCalls() const { return _drawCalls; }

    /// The enabled ones.
    const std::vector<Camera*>& Cameras() const { return _cameras; }

private:
    friend class Camera;
    friend class MeshRenderer;

    void DrawFrame();
    void DrawPicture();
    void Collect(DrawList& list, const Camera* camera);

    std::unique_ptr<RenderBackend> _backend;
    Signal<DrawList&> _collecting;
    std::vector<Camera*> _cameras;
    std::vector<Camera*> _drawingOrder;
    std::vector<const MeshRenderer*> _meshRenderers;
    std::vector<DrawList> _cameraLists;
    DrawList _overlayList;
    /// Serves each target texture in turn.
    DrawList _targetList;
    Asset<Material> _batchMaterial;
    bool _askedForBatchMaterial = false;
    int _drawCalls = 0;
    bool _drawsFrames = true;
};

/// The current world's renderer.
Renderer& GetRenderer();

} // namespace engine

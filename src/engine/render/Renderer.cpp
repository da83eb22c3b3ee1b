/*
 * Draws the enabled cameras and the overlay, once per frame in the draw phase or on demand for a
 * capture. Both ways go through `DrawPicture`, which has `Collect` fill one list per camera and
 * hands the lists to the back end. A camera with a target texture is drawn at once, because such
 * cameras share a single list; those for the screen are gathered and go out together at the end.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Files.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

bool DrawsEarlier(const Camera* a, const Camera* b) {
    // The id settles equal depths, since the sort is not stable and could otherwise swap such
    // cameras between pictures.
    return std::pair(a->Depth(), a->InstanceId()) < std::pair(b->Depth(), b->InstanceId());
}

} // namespace

Renderer::Renderer() : _backend(MakeNullBackend()) {
    World::Current().At(FramePhase::Draw).Connect(this, &Renderer::DrawFrame);
}

Renderer::~Renderer() = default;

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    _backend = std::move(backend);
}

Bitmap Renderer::Capture() {
    DrawPicture();
    return _backend->ReadPicture();
}

void Renderer::SaveShot(const std::string& path) {
    WriteFile(path, EncodePng(Capture()));
}

void Renderer::DrawFrame() {
    if (!_drawsFrames)
        return;
    DrawPicture();
    _backend->Present(GetDevices().display.WindowSize());
}

void Renderer::DrawPicture() {
    // The flag is set before the load, so the material is asked for only once, even if the load
    // gives nothing.
    if (!std::exchange(_askedForBatchMaterial, true))
        _batchMaterial = Resources().Load<Material>("materials/Sprite");
    _drawCalls = 0;
    _drawingOrder = _cameras;
    std::ranges::sort(_drawingOrder, DrawsEarlier);
    // This never shrinks, so that the lists are reused from picture to picture.
    _cameraLists.resize(std::max(_cameraLists.size(), _cameras.size()));

    // The overlay comes first because the loop below asks it whether it hides the cameras.
    Collect(_overlayList, nullptr);
    std::size_t onScreen = 0;
    for (const Camera* camera : _drawingOrder) {
        if (camera->IsDestroying())
            continue;
        if (camera->TargetTexture()) {
            Collect(_targetList, camera);
            _backend->DrawToTexture(_targetList, *camera->TargetTexture());
        } else if (!_overlayList.HidesCameras()) {
            Collect(_cameraLists[onScreen++], camera);
        }
    }
    // Lists from `onScreen` on may still hold an earlier picture, so only the first ones are
    // passed.
    _backend->DrawPicture(std::span(_cameraLists).first(onScreen), _overlayList, GetDevices().display.PictureSize());
}

void Renderer::Collect(DrawList& list, const Camera* camera) {
    list.Begin(camera, _batchMaterial.get());
    for (const MeshRenderer* renderer : _meshRenderers) {
        if (list.Shows(renderer->GetNode().GetLayer()) && !renderer->IsDestroying())
            list.Add(*renderer);
    }
    // Listeners add their batches before the sort and the count, so both cover them.
    _collecting.Emit(list);
    list.Sort();
    _drawCalls += list.ItemCount();
}

Renderer& GetRenderer() {
    return Service<Renderer>();
}

} // namespace engine

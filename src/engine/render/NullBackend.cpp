/*
 * Stands in for a real back end by drawing nothing and remembering only the size of the last
 * picture.
 */
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

class NullBackend final : public RenderBackend {
public:
    void DrawToTexture(const DrawList&, const Texture&) override {}
    void DrawPicture(std::span<const DrawList>, const DrawList&, Size2 size) override { _size = size; }
    void Present(Size2) override {}
    void Finish() override {}
    // Has the size last given to DrawPicture, so callers get a bitmap of the dimensions they asked
    // for.
    Bitmap ReadPicture() override { return Bitmap(_size, ToColor32(Black)); }

private:
    Size2 _size{0};
};

} // namespace

std::unique_ptr<RenderBackend> MakeNullBackend() {
    return std::make_unique<NullBackend>();
}

} // namespace engine

/*
 * Holds a picture either as pixels or as SVG text. Text is turned into pixels when they are first
 * asked for, and the result is kept. `Update` ends the SVG state for good and notes the changed
 * rows until the back end takes them.
 */
#include "engine/render/Texture.h"

#include "engine/assets/ResourceStore.h"

namespace engine {

Texture::Texture(Bitmap pixels, TextureOptions options)
    : _size(pixels.Size()), _options(options), _pixels(std::move(pixels)) {}

Texture::Texture(std::string svg, TextureOptions options)
    : _size(SvgSize(svg)), _options(options), _svg(std::move(svg)) {}

Asset<Texture> Texture::Load(ResourceStore& store, std::string_view path) {
    constexpr TextureOptions options{.mipmaps = true, .repeats = true};
    const std::string name(path);
    try {
        // The SVG wins where both files exist.
        if (std::optional<std::string> svg = store.ReadBytes(name + ".svg"))
            return std::make_shared<Texture>(std::move(*svg), options);
        if (const std::optional<std::string> png = store.ReadBytes(name + ".png"))
            return std::make_shared<Texture>(DecodePng(*png), options);
    } catch (const std::runtime_error& error) {
        throw ContentError(name + ": " + error.what());
    }
    return nullptr;
}

std::shared_ptr<Texture> Texture::MakeTarget(Size2 size) {
    auto target = std::make_shared<Texture>(Bitmap());
    // Only the size is set, at least 1 each way; the bitmap stays empty.
    target->_size = glm::max(size, 1);
    target->_isTarget = true;
    return target;
}

Bitmap Texture::Rasterize(Size2 size) const {
    return _svg.empty() ? _pixels.Resized(size) : RasterizeSvg(_svg, size);
}

const Bitmap& Texture::Pixels() const {
    // A differing size means that the drawing has not been rasterised yet.
    if (!_svg.empty() && _pixels.Size() != _size)
        _pixels = RasterizeSvg(_svg, _size);
    return _pixels;
}

void Texture::Update(const Bitmap& patch, Size2 corner) {
    // The pixels must exist before the text goes. It has to go, or `Rasterize` would draw the
    // picture without the patch.
    Pixels();
    _svg.clear();
    _pixels.Paste(patch, corner);
    // An empty range starts at 0, which must not count as a changed row. Otherwise one range spans
    // all patches: rows 10 to 20 and then 40 to 50 give 10 to 50.
    const bool unchanged = _changedRows.first == _changedRows.end;
    _changedRows = {unchanged ? corner.y : std::min(_changedRows.first, corner.y),
                    std::max(_changedRows.end, corner.y + patch.Size().y)};
}

} // namespace engine

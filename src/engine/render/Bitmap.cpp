/*
 * Decodes PNG and SVG pictures into bitmaps, resizes and combines them, and encodes them as PNG.
 * Both decoders end in `Premultiply`, since the sources have straight alpha; `EncodePng` divides
 * the alpha out again on a copy.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

constexpr int Channels = 4;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

std::span<Color32> AllPixels(Bitmap& bitmap) {
    // One side is widened before the multiplication, so the product is not computed in `int`.
    return {bitmap.Pixels(), static_cast<std::size_t>(bitmap.Size().x) * bitmap.Size().y};
}

/// From rows of red, green, blue and straight alpha that lie `pitch` bytes apart.
Bitmap Premultiply(const void* rows, Size2 size, std::ptrdiff_t pitch) {
    Bitmap bitmap(size);
    // Rows are copied one at a time, because `pitch` may include padding that the bitmap does not
    // have.
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rows) + y * pitch, sizeof(Color32) * size.x);
    for (Color32& pixel : AllPixels(bitmap)) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
        // leaves a channel as it was.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
    return bitmap;
}

/// The drawing keeps its proportions within `size`, in which 0 means "as declared".
Bitmap DrawSvg(std::string_view svg, Size2 size) {
    // SDL2_image leaks what it has parsed when that turns out to be no drawing.
    if (svg.find("<svg") == std::string_view::npos)
        throw std::runtime_error("not an SVG drawing (it has no svg element)");
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : nullptr, SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here, before any throw.
    if (stream)
        SDL_RWclose(stream);
    if (!surface || surface->w <= 0 || surface->h <= 0)
        throw std::runtime_error(fmt::format("not an SVG drawing ({})", SDL_GetError()));
    return Premultiply(surface->pixels, {surface->w, surface->h}, surface->pitch);
}

/// 0 where the root element has no such attribute.
float RootAttribute(std::string_view svg, std::string_view name) {
    // Without an svg element the start is the end of the text, which makes `root` empty where
    // `substr` would otherwise throw.
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string root(svg.substr(start, svg.find('>', start) - start));
    // The leading space keeps "width" from matching within "stroke-width".
    const std::size_t at = root.find(fmt::format(" {}=", name));
    // The 3 skips the space, the equals sign and the opening quote. `SDL_atof` then stops at the
    // first character that is no part of a number, so "540px" reads as 540.
    const std::size_t value = at + name.size() + 3;
    return at != std::string::npos && value < root.size() ? static_cast<float>(SDL_atof(&root[value])) : 0;
}

} // namespace

// Negative sides become 0. `_pixels` is sized from `_size`, which must therefore stay declared
// before it.
Bitmap::Bitmap(Size2 size, Color32 fill)
    : _size(glm::max(size, 0)), _pixels(static_cast<std::size_t>(_size.x) * _size.y, fill) {}

void Bitmap::Paste(const Bitmap& patch, Size2 corner) {
    // The first test keeps the corner inside, the second the far edges: a patch 20 wide fits a
    // picture 100 wide at x = 80, but not at 81.
    if (glm::clamp(corner, Size2(0), _size) != corner || glm::max(corner + patch._size, _size) != _size)
        throw std::out_of_range("the patch does not fit the picture");
    // A patch without width has no pixel for `At` to refer to, even if it has a height.
    for (int y = 0; y < patch._size.y && patch._size.x > 0; ++y)
        std::copy_n(&patch.At(0, y), patch._size.x, &At(corner.x, corner.y + y));
}

Bitmap Bitmap::Resized(Size2 size) const {
    if (size == _size)
        return *this;
    Bitmap result(size);
    // Strides of 0 mean rows without padding. As the alpha is premultiplied, the colour of
    // transparent pixels does not bleed into their neighbours.
    if (!_pixels.empty() && !result._pixels.empty())
        stbir_resize_uint8(&Pixels()->r, _size.x, _size.y, 0, &result.Pixels()->r, size.x, size.y, 0, Channels);
    return result;
}

Bitmap DecodePng(std::string_view bytes) {
    Size2 size;
    // Four channels are requested whatever the file holds, so the rows match `Color32`.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &size.x,
                              &size.y, nullptr, Channels),
        stbi_image_free);
    if (!pixels)
        throw std::runtime_error("not a PNG picture");
    return Premultiply(pixels.get(), size, std::ptrdiff_t{Channels} * size.x);
}

Size2 SvgSize(std::string_view svg) {
    const Size2 declared(CeilToInt(RootAttribute(svg, "width")), CeilToInt(RootAttribute(svg, "height")));
    // When either side is missing or not positive, the drawing is rendered just to learn its size,
    // which costs a full `DrawSvg`.
    return declared.x > 0 && declared.y > 0 ? declared : DrawSvg(svg, Size2(0)).Size();
}

Bitmap RasterizeSvg(std::string_view svg, Size2 size) {
    // Drawn to cover `size`, so that other proportions are reached by shrinking, which stays sharp.
    const Vec2 scale = Vec2(size) / Vec2(SvgSize(svg));
    // The side with the larger scale is fixed and the other follows: a 100x50 drawing for 200x200
    // has scales 2 and 4, is drawn at 400x200, and is then narrowed to 200.
    return DrawSvg(svg, scale.x >= scale.y ? Size2(size.x, 0) : Size2(0, size.y)).Resized(size);
}

std::string EncodePng(const Bitmap& bitmap) {
    Bitmap straight = bitmap;
    for (Color32& pixel : AllPixels(straight)) {
        // Rounding loses a little: 200 at alpha 128 was stored as 100 and comes back as 199. The
        // limit of 255 catches channels brighter than their alpha, and alpha 0 gives black instead
        // of a division by zero.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(pixel.a ? std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255) : 0);
    }
    std::string bytes;
    // Captures nothing, as stb takes a plain function pointer; the string arrives through `text`.
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, bitmap.Size().x, bitmap.Size().y, Channels, straight.Pixels(), 0))
        throw std::runtime_error("the picture cannot be encoded");
    return bytes;
}

} // namespace engine

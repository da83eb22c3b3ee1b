#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A colour in four bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

/// Channels are held within 0..1.
constexpr Color32 ToColor32(const Color& color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

/// Pixels in memory: the top row first, with alpha premultiplied.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Size2 size, Color32 fill = {});

    Size2 Size() const { return _size; }
    Color32& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    const Color32& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    Color32* Pixels() { return _pixels.data(); }
    const Color32* Pixels() const { return _pixels.data(); }

    /// Replaces the pixels under `patch`, whose top left goes to `corner`. Throws unless all of it fits.
    void Paste(const Bitmap& patch, Size2 corner);
    Bitmap Resized(Size2 size) const;

    bool operator==(const Bitmap&) const = default;

private:
    Size2 _size{0};
    std::vector<Color32> _pixels;
};

/// These throw `std::runtime_error` for bytes that are no such picture.
Bitmap DecodePng(std::string_view bytes);
/// The size that the drawing declares.
Size2 SvgSize(std::string_view svg);
/// Fills exactly `size`.
Bitmap RasterizeSvg(std::string_view svg, Size2 size);

std::string EncodePng(const Bitmap& bitmap);

} // namespace engine

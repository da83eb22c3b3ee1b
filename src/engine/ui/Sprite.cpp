/*
 * Loads pictures and answers questions about their size, border and opacity. Load keeps the
 * encoded bytes and reads only the header, which gives the size. Pixels are made later, by
 * Rasterize, on each call. IsOpaque rasterizes a small sample once and remembers the answer.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// The numbers in an attribute of the root element; none when it is missing or holds anything else.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    // A missing root gives an empty view here, since substr would throw for a start past the end.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    const std::string opening = std::string(attribute) + "=\"";
    const std::size_t start = root.find(opening);
    if (start == std::string_view::npos)
        return {};
    const std::string_view value = root.substr(start + opening.size());

    std::vector<float> numbers;
    for (const std::string_view piece : Split(value.substr(0, value.find('"')), ' ')) {
        const std::optional<float> number = ParseFloat(piece);
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

Asset<Sprite> Sprite::Load(ResourceStore& store, std::string_view path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_name = path;
    // An SVG wins over a PNG of the same name. With neither the result is null, while a file with
    // a bad header throws.
    if (std::optional<std::string> svg = store.ReadBytes(sprite->_name + ".svg")) {
        sprite->_format = Format::Svg;
        sprite->_bytes = std::move(*svg);
        sprite->ReadSvgHeader();
    } else if (std::optional<std::string> png = store.ReadBytes(sprite->_name + ".png")) {
        sprite->_format = Format::Png;
        sprite->_bytes = std::move(*png);
        sprite->ReadPngHeader();
    } else {
        return nullptr;
    }
    return sprite;
}

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture) {
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // The size has to be read before the texture is moved away.
    sprite->_size = texture->Size();
    sprite->_texture = std::move(texture);
    return sprite;
}

void Sprite::ReadSvgHeader() {
    // The leading space keeps stroke-width from being taken for width.
    const std::vector<float> width = RootNumbers(_bytes, " width");
    const std::vector<float> height = RootNumbers(_bytes, " height");
    if (width.size() != 1 || height.size() != 1 || width[0] <= 0 || height[0] <= 0)
        throw ContentError(_name + ".svg: the root element needs a width and a height, as plain numbers");
    _size = {width[0], height[0]};

    // RootNumbers returns nothing for a missing attribute and for a malformed one alike. This test
    // lets a drawing without a border pass, so that only a malformed one throws.
    if (_bytes.find("data-slice") == std::string::npos)
        return;
    const std::vector<float> slice = RootNumbers(_bytes, "data-slice");
    // The order is left, top, right, bottom, so the first and third share the width and the others
    // the height. "10 20 10 20" fits a drawing of 100 by 60, since 20 <= 100 and 40 <= 60.
    if (slice.size() != 4 || slice[0] + slice[2] > _size.x || slice[1] + slice[3] > _size.y)
        throw ContentError(_name + ".svg: data-slice needs four numbers that fit within the drawing");
    _border = {slice[0], slice[1], slice[2], slice[3]};
}

void Sprite::ReadPngHeader() {
    // The pixels are decoded only when they are shown: most of a long list's pictures never are.
    constexpr std::size_t SizeOffset = 16;
    if (!_bytes.starts_with("\x89PNG") || _bytes.size() < SizeOffset + 8)
        throw ContentError(_name + ".png: this is no PNG file");
    // A PNG stores its width at byte 16 and its height at byte 20, each in four bytes with the
    // highest first: 0, 0, 1, 44 is 256 + 44 = 300. The sum builds on what _size holds, so it must
    // start at zero. The unsigned cast keeps bytes above 127 from counting as negative.
    for (int axis = 0; axis < 2; ++axis) {
        for (const char byte : std::string_view(_bytes).substr(SizeOffset + std::size_t{4} * axis, 4))
            _size[axis] = _size[axis] * 256 + static_cast<float>(static_cast<unsigned char>(byte));
    }
}

Bitmap Sprite::Rasterize(Size2 size) const {
    return _format == Format::Svg ? RasterizeSvg(_bytes, size) : DecodePng(_bytes).Resized(size);
}

bool Sprite::IsOpaque() const {
    if (_format == Format::Texture)
        return false;
    if (!_opaque) {
        constexpr float LongerSide = 256;
        // A picture of 1024 by 512 is sampled at 256 by 128. Rounding up keeps a very thin one at
        // least a pixel wide.
        const Bitmap sample = Rasterize(glm::ceil(_size * (LongerSide / std::max(_size.x, _size.y))));
        const std::span pixels(sample.Pixels(), static_cast<std::size_t>(sample.Size().x) * sample.Size().y);
        _opaque = std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a >= 254; });
    }
    return *_opaque;
}

} // namespace engine

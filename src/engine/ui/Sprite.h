#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/layout/Anchors.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Bitmap;
class ResourceStore;
class Texture;

/// A picture for a canvas: an SVG drawn in canvas units, a PNG, or a texture. An SVG gives its nine-slice border as
/// data-slice="left top right bottom" on its root element.
class Sprite {
public:
    enum class Format { Svg, Png, Texture };

    static Asset<Sprite> Load(ResourceStore& store, std::string_view path);
    /// Shows a texture as it is at each moment, such as one that a camera draws into.
    static Asset<Sprite> FromTexture(Asset<Texture> texture);

    /// The resource's path.
    const std::string& Name() const { return _name; }
    /// The native size, in canvas units.
    Vec2 Size() const { return _size; }
    const Insets& Border() const { return _border; }

    Format GetFormat() const { return _format; }
    const Asset<Texture>& GetTexture() const { return _texture; }
    /// The picture of an SVG or a PNG, made afresh.
    Bitmap Rasterize(Size2 size) const;
    /// It has no see-through part; never true of a texture.
    bool IsOpaque() const;

private:
    void ReadSvgHeader();
    void ReadPngHeader();

    std::string _name;
    Format _format = Format::Texture;
    Vec2 _size;
    Insets _border;
    std::string _bytes;
    Asset<Texture> _texture;
    mutable std::optional<bool> _opaque;
};

} // namespace engine

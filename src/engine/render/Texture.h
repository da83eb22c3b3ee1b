#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"

namespace engine {

class ResourceStore;

struct TextureOptions {
    /// For a picture that is shown much smaller than it is.
    bool mipmaps = false;
    /// Tiles outside 0..1, where otherwise the edge goes on.
    bool repeats = false;
};

/// A picture to draw with; texture coordinate (0, 0) is its top left. It needs no GL context: the renderer uploads it
/// on first use, and frees that copy when the texture is gone.
class Texture : public Object {
public:
    /// Rows that `Update` has changed, from `first` up to but not including `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    explicit Texture(Bitmap pixels, TextureOptions options = {});
    /// The drawing is rasterised only when its pixels are needed.
    Texture(std::string svg, TextureOptions options);

    /// `path`.svg or `path`.png, with mipmaps, repeating.
    static Asset<Texture> Load(ResourceStore& store, std::string_view path);
    /// One for a camera to draw into; it has no pixels in memory.
    static std::shared_ptr<Texture> MakeTarget(Size2 size);

    /// In pixels; for an SVG the size that it declares.
    Size2 Size() const { return _size; }
    const TextureOptions& Options() const { return _options; }
    bool IsTarget() const { return _isTarget; }

    /// The picture at any size, made afresh; an SVG is sharp at every one.
    Bitmap Rasterize(Size2 size) const;
    /// The picture at its own size.
    const Bitmap& Pixels() const;

    /// Replaces a part, as an atlas does; only the changed rows are uploaded again.
    void Update(const Bitmap& patch, Size2 corner);
    /// For the back end: what has changed since it last asked.
    Rows TakeChangedRows() const { return std::exchange(_changedRows, {}); }

private:
    Size2 _size;
    TextureOptions _options;
    std::string _svg;
    mutable Bitmap _pixels;
    mutable Rows _changedRows;
    bool _isTarget = false;
};

} // namespace engine

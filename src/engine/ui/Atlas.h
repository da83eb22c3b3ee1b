#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

#include <unordered_map>

namespace engine {

class Sprite;

/// A picture's place in a texture.
struct AtlasRegion {
    const Texture* texture = nullptr;
    /// `min` is the picture's lower left.
    Rect uv{{0, 1}, {1, 0}};
    /// For a large picture that is largely empty: the parts that are not, in fractions from its lower left.
    std::vector<Rect> pieces;
    /// For a glyph: where its pixels lie from the pen.
    Rect box;
};

/// Rasterises sprites and glyphs on first use, at the size that is asked for, and packs them into one texture. A large
/// sprite gets a texture of its own. What is handed out lasts until the next frame begins.
class Atlas {
public:
    /// Makes room, if the last frame ran out of it, by dropping what that frame did not show.
    void BeginFrame(std::int64_t frame);

    const AtlasRegion& WhiteRegion();
    const AtlasRegion& SpriteRegion(const Asset<Sprite>& sprite, Size2 size);
    /// Both sizes are in pixels.
    const AtlasRegion& GlyphRegion(const Glyph& glyph, float em, float outline);

private:
    struct Key {
        /// Null for a glyph.
        const Sprite* sprite = nullptr;
        /// A glyph's face and index.
        unsigned glyph = 0;
        Size2 size{0};

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        AtlasRegion region;
        /// Keeps the key's address from being reused.
        Asset<Sprite> sprite;
        /// In pixels of the texture, from its top left, with the border.
        Size2 corner{0};
        Size2 size{0};
        std::unique_ptr<Texture> ownTexture;
        std::int64_t lastUsed = 0;
    };

    /// A row of pictures of about one height.
    struct Shelf {
        Texture* page = nullptr;
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Entry* Find(const Key& key);
    Entry& Add(const Key& key, const Bitmap& picture);
    /// `bordered` has a pixel to spare on each side.
    void Pack(Entry& entry, const Bitmap& bordered);
    Shelf& ShelfFor(Size2 size);
    void Compact();

    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    std::int64_t _frame = 0;
    /// What the last compaction could not do without.
    std::size_t _pagesNeeded = 1;
    /// In textures of their own, since the last compaction.
    std::int64_t _largePixels = 0;
};

} // namespace engine

/*
 * Keeps pictures of sprites and glyphs in shared textures, so that each is rasterized once per
 * size. A region is looked up by key; on a miss, `Add` gives a large picture its own texture and
 * packs others into rows, called shelves, on a page. Each lookup stamps the entry with the current
 * frame, and `BeginFrame` uses the stamps to drop what went unused when space runs over. Within a
 * frame nothing packed moves, but `BeginFrame` may move or drop entries, so regions must be
 * fetched anew each frame.
 */
#include "engine/ui/Atlas.h"

#include "engine/device/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/FontFace.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int PageWidth = 2048;
/// A larger sprite would crowd the page.
constexpr int MaxPackedPixels = 256 * 1024;
constexpr int MaxPackedWidth = 1024;
// Must leave room for the border and the shelf's spare height on the smallest page: 400 + 2 + 16 =
// 418 of 1024.
constexpr int MaxPackedHeight = 400;
// Counts pixels added in textures of their own since the last compaction.
constexpr std::int64_t MaxLargePixels = 16'000'000;
/// Glyph sizes are kept to this fraction of a pixel.
constexpr float SizeSteps = 8;
/// In pixels. Far beyond any real text, so that a mistyped size looks wrong instead of taking all memory.
constexpr float MaxGlyphEm = 1024;
constexpr float MaxGlyphOutline = 128;

/// A small window's pictures are small too, and fit in half a page.
Size2 PageSize() {
    constexpr int SmallWindowWidth = 720;
    // Asked for each new page, so pages of both heights can exist side by side after the window
    // changes.
    return {PageWidth, GetDevices().display.PictureSize().x <= SmallWindowWidth ? PageWidth / 2 : PageWidth};
}

/// Repeats the edge once all round, so that filtering there never reaches a neighbour.
Bitmap Bordered(const Bitmap& picture) {
    const Size2 size = picture.Size();
    Bitmap bordered(size + 2);
    for (int y = 0; y < size.y + 2; ++y) {
        // For a picture 3 rows high, rows 0 to 4 read from rows 0, 0, 1, 2 and 2.
        const Color32* row = &picture.At(0, Clamp(y - 1, 0, size.y - 1));
        std::copy_n(row, size.x, &bordered.At(1, y));
        bordered.At(0, y) = row[0];
        bordered.At(size.x + 1, y) = row[size.x - 1];
    }
    return bordered;
}

// Takes a packed picture back out of its page, border included.
Bitmap Cropped(const Bitmap& picture, Size2 corner, Size2 size) {
    Bitmap part(size);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&picture.At(corner.x, corner.y + y), size.x, &part.At(0, y));
    return part;
}

/// Looks one pixel beyond the cell, as filtering does.
bool HasInk(const Bitmap& picture, Size2 from, Size2 to) {
    from = glm::max(from - 1, Size2(0));
    to = glm::min(to + 1, picture.Size());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (picture.At(x, y).a != 0)
                return true;
        }
    }
    return false;
}

/// Blending an empty pixel costs as much as a full one, so a sparse picture is drawn in strips around its ink.
std::vector<Rect> FindPieces(const Bitmap& picture) {
    constexpr int Cells = 12;
    constexpr int MinSide = 160;
    constexpr float WorthwhileShare = 0.75f;
    const Size2 size = picture.Size();
    if (size.x < MinSide || size.y < MinSide)
        return {};

    std::vector<Rect> pieces;
    int inked = 0;
    for (int row = 0; row < Cells; ++row) {
        bool inRun = false;
        for (int column = 0; column < Cells; ++column) {
            // Multiplying before dividing leaves no gaps between cells: at a width of 200, the
            // first two span 0 to 16 and 16 to 33.
            const bool ink =
                HasInk(picture, size * Size2(column, row) / Cells, size * Size2(column + 1, row + 1) / Cells);
            // Bitmap rows run down while pieces run up, in fractions of the picture. Ink in
            // columns 3 and 4 of row 0 becomes one piece, x from 3/12 to 5/12 and y from 11/12 to
            // 1.
            const Vec2 max = Vec2(column + 1, Cells - row) / float{Cells};
            if (ink && inRun)
                pieces.back().max = max;
            else if (ink)
                pieces.push_back({Vec2(column, Cells - row - 1) / float{Cells}, max});
            inRun = ink;
            inked += ink;
        }
    }
    // From 108 inked cells of the 144 on, strips would save too little, and none are returned.
    return inked < WorthwhileShare * Cells * Cells ? pieces : std::vector<Rect>();
}

} // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    return ((std::hash<const Sprite*>()(key.sprite) + key.glyph) * 4099 + key.size.x) * 4099 + key.size.y;
}

void Atlas::BeginFrame(std::int64_t frame) {
    if (frame == _frame)
        return;
    // Has to come before `_frame` changes: `Compact` keeps the entries stamped with the frame that
    // has just ended.
    if (_pages.size() > _pagesNeeded || _largePixels > MaxLargePixels)
        Compact();
    _frame = frame;
}

const AtlasRegion& Atlas::WhiteRegion() {
    // The empty key belongs to the white picture alone.
    Entry* entry = Find({});
    return (entry ? *entry : Add({}, Bitmap(Size2(2), ToColor32(White)))).region;
}

const AtlasRegion& Atlas::SpriteRegion(const Asset<Sprite>& sprite, Size2 size) {
    const Key key{sprite.get(), 0, glm::clamp(size, Size2(1), Size2(PageWidth))};
    if (const Entry* known = Find(key))
        return known->region;
    const Bitmap picture = sprite->Rasterize(key.size);
    Entry& entry = Add(key, picture);
    entry.sprite = sprite;
    // Fractions of the picture, so they stay valid when compaction moves it.
    entry.region.pieces = FindPieces(picture);
    return entry.region;
}

const AtlasRegion& Atlas::GlyphRegion(const Glyph& glyph, float em, float outline) {
    // Adding 1 to the face keeps glyph 0 of face 0 from looking like the empty key. The index has
    // to fit in 24 bits. Sizes are stored in eighths: 13.3 becomes 106, which is 13.25.
    const Key key{
        nullptr,
        (glyph.face->Id() + 1) << 24 | glyph.index,
        {RoundToInt(std::min(em, MaxGlyphEm) * SizeSteps), RoundToInt(std::min(outline, MaxGlyphOutline) * SizeSteps)}};
    if (const Entry* known = Find(key))
        return known->region;
    // Rasterizes at the rounded size from the key, so the picture does not depend on which of
    // several close sizes was asked for first.
    const Vec2 size = Vec2(key.size) / SizeSteps;
    const FontFace::Picture picture = glyph.face->Rasterize(glyph.index, size.x, size.y);
    AtlasRegion& region = Add(key, picture.pixels).region;
    region.box = {picture.lowerLeft, picture.lowerLeft + picture.pixels.Size()};
    return region;
}

Atlas::Entry* Atlas::Find(const Key& key) {
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    // This stamp is what carries an entry through the next compaction.
    found->second.lastUsed = _frame;
    return &found->second;
}

Atlas::Entry& Atlas::Add(const Key& key, const Bitmap& picture) {
    Entry& entry = _entries[key];
    entry.lastUsed = _frame;
    const Size2 size = picture.Size();
    const int pixels = size.x * size.y;
    // The area counts as well as the sides: 1000 by 300 fits both side limits but exceeds 262144
    // pixels.
    if (pixels > MaxPackedPixels || size.x > MaxPackedWidth || size.y > MaxPackedHeight) {
        entry.ownTexture = std::make_unique<Texture>(picture);
        entry.region.texture = entry.ownTexture.get();
        _largePixels += pixels;
    } else {
        Pack(entry, Bordered(picture));
    }
    return entry;
}

void Atlas::Pack(Entry& entry, const Bitmap& bordered) {
    entry.size = bordered.Size();
    Shelf& shelf = ShelfFor(entry.size);
    entry.corner = {shelf.usedWidth, shelf.top};
    shelf.usedWidth += entry.size.x;
    shelf.page->Update(bordered, entry.corner);

    // Leaves the border out of the region. A picture of 30 by 20 at the corner of a 2048 by 1024
    // page covers pixels 1 to 31 across and 1 to 21 down.
    const Vec2 topLeft = Vec2(entry.corner + 1) / Vec2(shelf.page->Size());
    const Vec2 bottomRight = Vec2(entry.corner + entry.size - 1) / Vec2(shelf.page->Size());
    entry.region.texture = shelf.page;
    // Page rows run down, so the region's lower left corner takes the larger vertical coordinate.
    entry.region.uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

Atlas::Shelf& Atlas::ShelfFor(Size2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        // Picks the lowest shelf that fits, on any page; new shelves are opened on the last page
        // only.
        if (shelf.height >= size.y && shelf.usedWidth + size.x <= PageWidth && (!best || shelf.height < best->height))
            best = &shelf;
    }

    // A little taller than needed, for the next glyphs of the same text.
    const int height = size.y + std::min(size.y / 6, 16);
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    const bool pageIsFull = _pages.empty() || top + height > _pages.back()->Size().y;
    // A shelf over twice the needed height wastes space, and is taken only when the alternative is
    // a new page. A height of 22 opens a shelf of 25; a height of 12 then gets its own shelf while
    // the page has room.
    if (best && (best->height <= size.y * 2 || pageIsFull))
        return *best;
    if (pageIsFull)
        _pages.push_back(std::make_unique<Texture>(Bitmap(PageSize())));
    return _shelves.emplace_back(Shelf{_pages.back().get(), pageIsFull ? 0 : top, height});
}

void Atlas::Compact() {
    std::erase_if(_entries, [this](const auto& item) { return item.second.lastUsed != _frame; });
    std::vector<Entry*> packed;
    for (auto& [key, entry] : _entries) {
        if (!entry.ownTexture)
            packed.push_back(&entry);
    }
    // The tallest go first, and the old place settles ties, so that the result does not depend on the map's order.
    std::ranges::sort(packed, {},
                      [](const Entry* entry) { return std::tuple(-entry->size.y, entry->corner.y, entry->corner.x); });

    // The old pages must live until the loop below has copied from them, since the entries still
    // point there.
    const std::vector<std::unique_ptr<Texture>> oldPages = std::exchange(_pages, {});
    // Shelves point to their pages, so old ones would send new pictures to textures about to be
    // freed.
    _shelves.clear();
    for (Entry* entry : packed)
        Pack(*entry, Cropped(entry->region.texture->Pixels(), entry->corner, entry->size));
    // Remembers what the pictures in use fill, so that a set needing two pages is not repacked
    // every frame.
    _pagesNeeded = std::max<std::size_t>(_pages.size(), 1);
    // Textures that survived are not counted again; otherwise a screen that needs more than the
    // limit would compact at every frame.
    _largePixels = 0;
}

} // namespace engine

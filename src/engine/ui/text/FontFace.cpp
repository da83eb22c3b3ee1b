/*
 * Finds installed faces by name and draws their glyphs with FreeType. `Named` only picks a table
 * entry; the first lookup, advance or drawing opens the file through `Open`, which keeps the
 * library, face and stroker for later calls. `Rasterize` loads an outline, strokes it if asked,
 * makes a blank picture around the larger shape and adds the coverage of each.
 */
#include "engine/ui/text/FontFace.h"

#include "engine/core/ScopeExit.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

struct InstalledFace {
    std::string_view name;
    const char* file;
    /// Within a file that holds several.
    int index = 0;
};

// A face's id is its place in this table.
constexpr InstalledFace Installed[] = {
    {"Dosis", FONT_DOSIS}, {"NotoSansSC", FONT_NOTO, 2}, {"DejaVuSans", FONT_DEJAVU}};

/// FreeType counts in 64ths of a pixel.
constexpr int Subpixels = 64;
constexpr float MaxEm = 1000;

// Valid only for a glyph in outline format, as the cast checks nothing.
FT_Outline& OutlineOf(FT_Glyph glyph) {
    return reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
}

/// Adds a shape to what the picture shows.
void Cover(FT_Library library, FT_Outline& shape, FontFace::Picture& picture) {
    const Size2 size = picture.pixels.Size();
    // A buffer of its own, so that the shape can be added to what the picture already has. It
    // starts at zero because FreeType draws over it without clearing. The positive pitch puts the
    // top row first.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
    const FT_Bitmap target{.rows = static_cast<unsigned>(size.y),
                           .width = static_cast<unsigned>(size.x),
                           .pitch = size.x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // Moves the shape itself, so that the picture's lower left corner falls on the bitmap's
    // origin: a corner at x = -3 shifts it by 192 subpixels.
    FT_Outline_Translate(&shape, FT_Pos{-picture.lowerLeft.x} * Subpixels, FT_Pos{-picture.lowerLeft.y} * Subpixels);
    FT_Outline_Get_Bitmap(library, &shape, &target);

    Color32* pixel = picture.pixels.Pixels();
    for (const std::uint8_t added : coverage) {
        // Stroke and glyph overlap, so sums such as 100 + 200 stop at 255. Equal channels make
        // white with premultiplied alpha.
        const auto sum = static_cast<std::uint8_t>(std::min(pixel->a + added, 255));
        *pixel++ = {sum, sum, sum, sum};
    }
}

FontFace::Picture BlankAround(const FT_Outline& shape) {
    FT_BBox box;
    // The control box holds all control points, so it may exceed the curve but never cuts it.
    // Edges at -70 and 640 subpixels become -2 and 10 whole pixels, then -3 and 11 with the
    // margin.
    FT_Outline_Get_CBox(&shape, &box);
    const Size2 min = Size2(glm::floor(Vec2(box.xMin, box.yMin) / float{Subpixels})) - 1;
    const Size2 max = Size2(glm::ceil(Vec2(box.xMax, box.yMax) / float{Subpixels})) + 1;
    return {Bitmap(max - min), min};
}

} // namespace

struct FontFace::Opened {
    Opened() = default;
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    ~Opened() {
        // The stroker goes before the library it was made with. The library releases its faces
        // itself, and members that are still null do no harm, so a half-opened object can be
        // destroyed.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

FontFace::FontFace(unsigned id) : _id(id) {}

FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Named(std::string_view name) {
    const auto* face = std::ranges::find(Installed, name, &InstalledFace::name);
    return face == std::end(Installed) ? nullptr : std::make_shared<FontFace>(static_cast<unsigned>(face - Installed));
}

FontFace::Opened& FontFace::Open() {
    if (_opened)
        return *_opened;
    const InstalledFace& installed = Installed[_id];
    auto opened = std::make_unique<Opened>();
    // FreeType returns nonzero on failure, and the first failure stops the chain.
    if (FT_Init_FreeType(&opened->library) || FT_Stroker_New(opened->library, &opened->stroker) ||
        FT_New_Face(opened->library, installed.file, installed.index, &opened->face))
        throw std::runtime_error(std::string("cannot open the font ") + installed.file);
    // Stored only once everything is open. After a failure `_opened` stays empty and the next call
    // tries again.
    _opened = std::move(opened);
    return *_opened;
}

unsigned FontFace::IndexOf(char32_t character) {
    return FT_Get_Char_Index(Open().face, character);
}

float FontFace::Advance(unsigned index) {
    FT_Face face = Open().face;
    FT_Fixed advance = 0;
    // Unscaled advances come in font units and need no size to be set: 600 of 1000 units per em is
    // 0.6.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

FontFace::Picture FontFace::Rasterize(unsigned index, float em, float outline) {
    const Opened& opened = Open();
    FT_Glyph stroke = nullptr;
    // Covers the early return as well; a null glyph is accepted.
    const ScopeExit release([&] { FT_Done_Glyph(stroke); });
    // A zero width means the same as the height, and zero resolutions mean 72 dpi, where a point
    // is a pixel, so `em` is in pixels. A failure here gives a blank picture of one pixel.
    if (FT_Set_Char_Size(opened.face, 0, RoundToInt(Clamp(em, 1.0f, MaxEm) * Subpixels), 0, 0) ||
        FT_Load_Glyph(opened.face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {Bitmap(Size2(1))};

    // The stroke runs along both sides of each contour; only together with the glyph is it solid.
    FT_Stroker_Set(opened.stroker, RoundToInt(outline * Subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    const bool stroked =
        outline > 0 && !FT_Get_Glyph(opened.face->glyph, &stroke) && !FT_Glyph_Stroke(&stroke, opened.stroker, 1);

    FT_Outline& shape = opened.face->glyph->outline;
    Picture picture = BlankAround(stroked ? OutlineOf(stroke) : shape);
    Cover(opened.library, shape, picture);
    if (stroked)
        Cover(opened.library, OutlineOf(stroke), picture);
    return picture;
}

} // namespace engine

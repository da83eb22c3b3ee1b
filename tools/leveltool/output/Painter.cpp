/*
 * Draws levels in software, with a depth buffer. `Paint` takes off the asked share of tapes, turns
 * what remains to the view, fits it to a canvas larger than the picture, fills the triangles,
 * outlines the shape and averages the canvas down. Vertices are changed in place, first by the
 * rotation and then by the move to pixels, and the frame is measured between the two. The pictures
 * hold colours already multiplied by their alpha, which the silhouette and the contact sheet rely
 * on.
 */
#include "leveltool/output/Painter.h"

#include "engine/core/Lists.h"
#include "leveltool/output/Prints.h"

#include <algorithm>

namespace peelbox::leveltool {
namespace {

// The canvas has this many pixels for each one of the picture, both across and down; `Shrunk`
// averages them into smooth edges.
constexpr int Oversampling = 2;
/// The share of the picture that the model spans, and that the outline is thick.
constexpr float Filling = 0.92f;
// Measured on the enlarged canvas: a picture of 384 has a canvas of 768, and 768 * 0.009 is cut to
// 6 pixels, or 3 in the result.
constexpr float OutlineShare = 0.009f;
constexpr Vec3 OutlineColour{0.29f, 0.145f, 0.067f};
constexpr Vec3 SilhouetteColour{0.72f, 0.6f, 0.47f};
constexpr Vec3 SheetColour{0.68f, 0.83f, 0.93f};

// The lighting of "shaders/Carton.glsl" and "shaders/Tape.glsl".
constexpr Vec3 ToLight{-0.36f, 0.66f, -0.66f};
constexpr Vec3 Shadow{0.74f, 0.68f, 0.69f};

// Blends smoothly from `Shadow`, where the normal's product with the light is -0.35 or less, to
// 1.04 at 0.85 or more. A product of 0.25 lies halfway, so red is multiplied by 0.89. The normals
// are already turned to the view, so the light stays with the viewer and not with the model.
Vec3 Lit(Vec3 colour, Vec3 normal) {
    return colour * glm::mix(Shadow, Vec3(1.04f), glm::smoothstep(-0.35f, 0.85f, glm::dot(normal, ToLight)));
}

// Draws seven faint stripes for each unit of uv.x, with a factor that runs from 0.985 in a
// stripe's middle to 1.01 at its edges.
Vec3 ShadeBoard(const Vertex& point) {
    const float flute = std::abs(glm::fract(point.uv.x * 7) - 0.5f);
    return Lit(point.colour, point.normal) * (0.985f + 0.05f * flute);
}

/// The print at `uv`, blended from its four nearest pixels; it repeats both ways, as the game's texture does.
Vec3 Sample(const engine::Bitmap& print, Vec2 uv) {
    const engine::Size2 size = print.Size();
    // Pixel centres lie at halves, hence the shift by 0.5. In a print 4 pixels wide, a uv of 0
    // gives -0.5, so the corner is -1 and the share 0.5: an even blend of pixels 3 and 0 across
    // the seam.
    const Vec2 texel = glm::fract(uv) * Vec2(size) - 0.5f;
    const engine::Size2 corner(glm::floor(texel));
    const Vec2 share = texel - Vec2(corner);
    // Adding the size before the remainder keeps the index from going negative when the corner is
    // -1.
    const auto at = [&](int right, int down) {
        const engine::Color colour =
            engine::ToColor(print.At((corner.x + right + size.x) % size.x, (corner.y + down + size.y) % size.y));
        return Vec3(colour.r, colour.g, colour.b);
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), share.x), glm::mix(at(0, 1), at(1, 1), share.x), share.y);
}

// Keeps three tenths of the print unlit, so that tapes in shadow stay closer to their own colour
// than the board does.
Vec3 ShadeTape(const engine::Bitmap& print, const Vertex& point) {
    const Vec3 colour = Sample(print, point.uv);
    return glm::mix(colour, Lit(colour, point.normal), 0.7f);
}

// Expects a colour already multiplied by `alpha`.
engine::Color32 Pixel(Vec3 colour, float alpha) {
    return engine::ToColor32({colour.r, colour.g, colour.b, alpha});
}

/// The first and last pixel that a triangle can touch at the height `y`.
std::pair<int, int> RowSpan(const std::array<Vec2, 3>& corners, float y) {
    // Starting with left beyond right marks a row that no edge crosses, which ends as the empty
    // span 0 to -1.
    float left = Far;
    float right = -Far;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        // An edge counts only if its ends lie on different sides of `y`. This leaves out level
        // edges, for which the division below would be by zero, and counts a corner that lies
        // exactly on the row consistently for both its edges.
        if ((from.y > y) == (to.y > y))
            continue;
        const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return left > right ? std::pair(0, -1) : std::pair(static_cast<int>(left), static_cast<int>(right));
}

// Colours and depths are stored row by row, starting clear and at `Far`; a smaller depth is
// nearer. A pixel counts as covered once a triangle has set its depth. Call `Fill` for all
// triangles, then `Outline`, then `Shrunk`.
class Canvas {
public:
    explicit Canvas(int size) : _size(size), _colours(size * size), _depths(size * size, Far) {}

    /// Positions are in pixels from the top left, with depth in z. `shade` gives the colour of a point within it.
    template <class Shade>
    void Fill(const Triangle& triangle, const Shade& shade);
    void Outline(int thickness);
    engine::Bitmap Shrunk() const;

private:
    bool IsCovered(int x, int y) const { return _depths[y * _size + x] < Far; }

    int _size;
    std::vector<glm::vec4> _colours;
    std::vector<float> _depths;
};

template <class Shade>
void Canvas::Fill(const Triangle& triangle, const Shade& shade) {
    const Vec2 a = triangle[0].position;
    const Vec2 b = triangle[1].position;
    const Vec2 c = triangle[2].position;
    // Twice the signed area. Triangles whose corners run the other way round on the canvas, and
    // those seen edge-on, are left out, which also keeps the weights below from being divided by
    // zero.
    const float area = Cross(b - a, c - a);
    if (area <= 0)
        return;
    // The box is cut to the canvas, so the indices below stay within the buffers.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), _size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        const auto [left, right] = RowSpan({a, b, c}, static_cast<float>(y) + 0.5f);
        for (int x = std::max(first.x, left); x <= std::min(last.x, right); ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            // Each weight is the share of the area that lies opposite its corner, so they add up
            // to 1 and a point on corner `a` gets 1, 0, 0. A negative one means that the pixel's
            // centre is outside, which can happen because `RowSpan` also includes pixels that are
            // only touched.
            const Vec3 weights =
                Vec3(Cross(b - point, c - point), Cross(c - point, a - point), Cross(a - point, b - point)) / area;
            if (weights.x < 0 || weights.y < 0 || weights.z < 0)
                continue;
            const auto blend = [&](auto member) {
                return triangle[0].*member * weights.x + triangle[1].*member * weights.y +
                       triangle[2].*member * weights.z;
            };
            const Vec3 position = blend(&Vertex::position);
            // Tested before shading, to spare the work for hidden points. At equal depth the first
            // triangle drawn stays, so tapes, which `Paint` draws before the board, win over it.
            if (position.z >= _depths[y * _size + x])
                continue;
            _depths[y * _size + x] = position.z;
            _colours[y * _size + x] = {
                shade({position, blend(&Vertex::normal), blend(&Vertex::colour), blend(&Vertex::uv)}), 1};
        }
    }
}

// Stamps a disc around each covered pixel that has an uncovered neighbour, colouring only
// uncovered pixels. Depths are not touched, so the outline never counts as covered and cannot grow
// from itself. Starting `thickness` pixels from the border keeps discs and neighbours on the
// canvas; this needs a thickness of at least 1.
void Canvas::Outline(int thickness) {
    for (int y = thickness; y < _size - thickness; ++y) {
        for (int x = thickness; x < _size - thickness; ++x) {
            const bool isEnclosed =
                IsCovered(x - 1, y) && IsCovered(x + 1, y) && IsCovered(x, y - 1) && IsCovered(x, y + 1);
            if (!IsCovered(x, y) || isEnclosed)
                continue;
            for (int dy = -thickness; dy <= thickness; ++dy) {
                for (int dx = -thickness; dx <= thickness; ++dx) {
                    if (dx * dx + dy * dy <= thickness * thickness && !IsCovered(x + dx, y + dy))
                        _colours[(y + dy) * _size + x + dx] = {OutlineColour, 1};
                }
            }
        }
    }
}

engine::Bitmap Canvas::Shrunk() const {
    engine::Bitmap picture(engine::Size2(_size / Oversampling));
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            glm::vec4 sum(0);
            // Visits the block's pixels row by row: samples 0 and 1 lie above 2 and 3. Clear
            // pixels add nothing, so two covered ones out of four give an alpha of 0.5 and a
            // colour weighted to match.
            for (int sample = 0; sample < Oversampling * Oversampling; ++sample)
                sum += _colours[(y * Oversampling + sample / Oversampling) * _size + x * Oversampling +
                                sample % Oversampling];
            sum /= Oversampling * Oversampling;
            // Light can raise a colour to 1.04 times its value, and a colour multiplied by alpha
            // must not exceed that alpha.
            picture.At(x, y) = Pixel(glm::min(Vec3(sum), sum.a), sum.a);
        }
    }
    return picture;
}

// Rounds the share to whole tapes, so 0.25 of 10 takes off 3. The free tapes are asked for again
// after each one, since peeling can free others, and the last in the list goes first. It stops
// early if none is free.
Progress PeeledTo(const Level& level, float share) {
    Progress progress(level);
    auto left = std::lround(share * static_cast<float>(level.tapes.size()));
    for (std::vector<size_t> free = progress.FreeTapes(); left > 0 && !free.empty();
         free = progress.FreeTapes(), --left)
        progress.Peel(free.back());
    return progress;
}

// Keeps the order of the level's parts, on which the drawing order in `Paint` depends. With
// `isWhole` every part is taken, whatever the progress says.
Surface StandingParts(const Level& level, const Progress& progress, bool isWhole) {
    const std::vector<bool> stands = progress.StandingParts();
    Surface surface;
    for (size_t part = 0; part < stands.size(); ++part) {
        if (isWhole || stands[part])
            std::ranges::copy(level.model.parts[part].Skin(), std::back_inserter(surface));
    }
    return surface;
}

/// A tape still on the model, with the print that it shows.
struct PrintedTape {
    Surface skin;
    // Borrowed from the `TapePrints`, which must outlive this.
    const engine::Texture* print = nullptr;
    float width = 0;
};

std::vector<PrintedTape> RemainingTapes(const Level& level, const Progress& progress, const TapePrints& prints,
                                        bool showsBlocking) {
    const std::vector<size_t> free = progress.FreeTapes();
    std::vector<PrintedTape> tapes;
    for (size_t i = 0; i < level.tapes.size(); ++i) {
        const Tape& tape = level.tapes[i];
        // A ribbon with a fault is passed over, so the rest of the level can still be drawn.
        if (progress.IsPeeled(i) || !tape.ribbon.fault.empty())
            continue;
        const bool isBlocked = showsBlocking && !engine::Contains(free, i);
        tapes.push_back({RibbonSkin(level.BoardOf(tape), tape.ribbon, tape.layer), &prints.Of(tape.colour, isBlocked),
                         tape.ribbon.width});
    }
    return tapes;
}

/// The print drawn at the size that one of its tiles covers, as a mipmap would give it, so that a small picture
/// shows it smooth rather than speckled.
engine::Bitmap PrintAtScale(const PrintedTape& tape, float zoom) {
    // `zoom` is in canvas pixels per unit: at 100, a tape 0.4 wide gets a tile of 40 pixels. It
    // never goes below 2.
    const int tile = std::max(2, static_cast<int>(std::lround(zoom * tape.width)));
    return tape.print->Rasterize(engine::Size2(tile));
}

template <class Visitor>
void ForEachVertex(const std::vector<Surface*>& surfaces, Visitor visit) {
    for (Surface* surface : surfaces) {
        for (Triangle& triangle : *surface)
            std::ranges::for_each(triangle, visit);
    }
}

} // namespace

engine::Bitmap Paint(const Level& level, const TapePrints& prints, const View& view) {
    const Progress progress = PeeledTo(level, view.peeled);
    Surface board = StandingParts(level, progress, view.peeled == 0);
    std::vector<PrintedTape> tapes =
        view.hasTapes ? RemainingTapes(level, progress, prints, view.showsBlocking) : std::vector<PrintedTape>();
    // Points into `tapes`, which must not grow or move from here on.
    std::vector<Surface*> surfaces{&board};
    for (PrintedTape& tape : tapes)
        surfaces.push_back(&tape.skin);
    ForEachVertex(surfaces, [&](Vertex& vertex) {
        vertex.position = view.rotation * vertex.position;
        vertex.normal = view.rotation * vertex.normal;
    });

    // The frame is measured on the turned board alone, without tapes, so pictures with and without
    // tapes line up. The fixed frame also serves when no part is left, as there is nothing to
    // measure.
    const Bounds frame =
        view.isFitted && !board.empty() ? BoundsOf(board) : Bounds{Vec3(-ModelRadius), Vec3(ModelRadius)};
    const auto size = static_cast<float>(view.size * Oversampling);
    const float zoom = Filling * size / std::max(frame.Size().x, frame.Size().y);
    ForEachVertex(surfaces, [&](Vertex& vertex) {
        // Pixels count downwards, so y is flipped. Depth keeps its scale, since it is only
        // compared.
        vertex.position = (vertex.position - frame.Center()) * Vec3(zoom, -zoom, 1) + Vec3(size / 2, size / 2, 0);
    });

    Canvas canvas(view.size * Oversampling);
    for (const PrintedTape& tape : tapes) {
        const engine::Bitmap print = PrintAtScale(tape, zoom);
        for (const Triangle& triangle : tape.skin)
            canvas.Fill(triangle, [&](const Vertex& point) { return ShadeTape(print, point); });
    }
    // Outer parts come last in the list; drawn first, they save shading what they hide.
    for (size_t i = board.size(); i-- > 0;)
        canvas.Fill(board[i], ShadeBoard);
    canvas.Outline(std::max(1, static_cast<int>(size * OutlineShare)));
    return canvas.Shrunk();
}

// Keeps each pixel's alpha, and with it the smooth edge, and multiplies the flat colour by it as
// `Pixel` expects.
engine::Bitmap Silhouette(engine::Bitmap picture) {
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            const float alpha = engine::ToColor(picture.At(x, y)).a;
            picture.At(x, y) = Pixel(SilhouetteColour * alpha, alpha);
        }
    }
    return picture;
}

engine::Bitmap ContactSheet(const std::vector<engine::Bitmap>& pictures, int columns) {
    const engine::Size2 cell = pictures.front().Size();
    const int count = engine::Count(pictures);
    // Fewer pictures than columns narrow the sheet, and the rows are rounded up: 7 pictures in 3
    // columns need (7 + 2) / 3 = 3 rows. The list must not be empty.
    columns = std::min(columns, count);
    engine::Bitmap sheet(cell * engine::Size2(columns, (count + columns - 1) / columns));
    for (int i = 0; i < count; ++i)
        sheet.Paste(pictures[i], cell * engine::Size2(i % columns, i / columns));
    for (int y = 0; y < sheet.Size().y; ++y) {
        for (int x = 0; x < sheet.Size().x; ++x) {
            const engine::Color colour = engine::ToColor(sheet.At(x, y));
            // The colour already carries its alpha, so only the ground is weighted, by what the
            // picture leaves uncovered.
            sheet.At(x, y) = Pixel(Vec3(colour.r, colour.g, colour.b) + SheetColour * (1 - colour.a), 1);
        }
    }
    return sheet;
}

} // namespace peelbox::leveltool

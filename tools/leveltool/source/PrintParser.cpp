/*
 * Reads print lines into coloured convex patches for the sides of a piece. ParsePrint takes the
 * side names and leaves the rest to ParseDrawing, which also serves the lines inside a stamp. The
 * words first fill a Figure, whose shape is then cut into patches and set down once per copy.
 * Since nothing is placed until the whole line is read, "at" and "turn" work the same before or
 * after the options that make copies.
 */
#include "leveltool/source/PrintParser.h"

#include "leveltool/source/Tints.h"

#include <algorithm>

namespace peelbox::leveltool {
namespace {

constexpr int CircleSides = 20;
// Limits both the copies added by one option and the inks of a whole drawing.
constexpr size_t MostInks = 400;

/// A print line as written, before it is turned into inks.
struct Figure {
    std::string kind;
    // For a stamp this is the scale of its drawing; for an arc both values are the diameter.
    Vec2 size{1};
    Polygon points;
    float thickness = 0;
    Vec2 angles{};
    float rounding = 0;
    int smoothing = 0;
    std::optional<Vec3> colour;
    bool isKeptClear = false;
    /// Places the figure in the XY plane.
    Placement frame;
    std::vector<Placement> copies{Placement{}};
};

std::optional<Basis> FindSide(std::string_view word) {
    // The right-hand direction follows from the other two: for the front, outward -z and up +y
    // give +x, and for the back -x.
    const auto facing = [](Vec3 outward, Vec3 up) { return Basis(glm::cross(outward, up), up, outward); };
    const Vec3 up(0, 1, 0);
    if (word == "front" || word == "back")
        return facing({0, 0, word == "back" ? 1 : -1}, up);
    if (word == "left" || word == "right")
        return facing({word == "right" ? 1 : -1, 0, 0}, up);
    if (word == "top" || word == "bottom")
        return word == "top" ? facing(up, {0, 0, 1}) : facing(-up, {0, 0, -1});
    return std::nullopt;
}

// Only "poly" and "line" fill the points, and ReadOption uses that to decide whether "smooth" is
// allowed. Stamps share the last branch with rect and oval.
void ReadMeasures(Words& words, Figure& figure) {
    if (figure.kind == "poly") {
        figure.points = words.Points(3);
    } else if (figure.kind == "line") {
        figure.thickness = words.Positive();
        words.Choice({"points"});
        figure.points = words.Points(2);
    } else if (figure.kind == "arc") {
        figure.size = Vec2(words.Positive());
        figure.thickness = words.Positive();
        figure.angles = words.HasNumber() ? words.Pair() : Vec2(0, 360);
    } else {
        figure.size = words.Size();
    }
}

// The loop also reads copies it has just added, so the step accumulates: one copy and a count of 3
// give the original, one step and two steps. With several copies the whole group is repeated. The
// count must be at least 1, which adds nothing.
void Multiply(Figure& figure, const Placement& step, int count) {
    const size_t added = figure.copies.size() * static_cast<size_t>(count - 1);
    if (added > MostInks)
        throw LevelError("that makes too many copies");
    for (size_t i = 0; i < added; ++i)
        figure.copies.push_back(step * figure.copies[i]);
}

void ReadOption(Words& words, Figure& figure) {
    // Tints are tried first, so a word that is a tint never reaches the options.
    if (const std::optional<Vec3> tint = FindTint(words.Peek())) {
        figure.colour = tint;
        words.Word();
    } else if (words.Take("clear")) {
        figure.isKeptClear = true;
    } else if (words.Take("at")) {
        figure.frame.origin = {words.Pair(), 0};
    } else if (words.Take("turn")) {
        figure.frame.basis = Turned({0, 0, words.Number()});
    } else if (words.Take("mirror")) {
        Placement mirror;
        // Negating one column flips that coordinate: with "mirror x" a figure at 2 1 gets a twin
        // at -2 1.
        mirror.basis[words.Choice({"x", "y"})] *= -1;
        Multiply(figure, mirror, 2);
    } else if (words.Take("repeat")) {
        const int count = words.Integer(1, 64);
        Multiply(figure, {Basis(1), {words.Pair(), 0}}, count);
    } else if (words.Take("around")) {
        const int count = words.Integer(1, 64);
        Multiply(figure, {Turned({0, 0, 360 / static_cast<float>(count)}), {}}, count);
    } else if (figure.kind == "rect" && words.Take("round")) {
        figure.rounding = words.Positive();
    } else if (!figure.points.empty() && words.Take("smooth")) {
        figure.smoothing = words.HasNumber() ? words.Integer(1, 3) : 2;
    } else {
        words.Refuse("a tint or an option of this print");
    }
}

// An ink holds convex patches only, so any other outline is cut into triangles.
std::vector<Polygon> ConvexPatches(const Polygon& outline) {
    if (IsConvex(outline))
        return {outline};
    std::vector<Polygon> patches;
    for (const auto& [a, b, c] : Triangulate(outline))
        patches.push_back({outline[a], outline[b], outline[c]});
    return patches;
}

std::vector<Polygon> Stroke(Polygon points, float thickness) {
    // Equal neighbours would make a segment without direction. If a single point is left, the loop
    // below does not run and the stroke is empty.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const auto across = [&](size_t segment) {
        const Vec2 along = UnitOr(points[segment + 1] - points[segment], Vec2(1, 0));
        return Vec2(-along.y, along.x);
    };
    // The offset from a point to the stroke's edge, shared by both segments that meet there so
    // that they join without a gap. On a straight run it is half the thickness; at a right angle
    // the divisor is 1 and the offset reaches the mitred corner. The floor of 0.4 keeps sharp
    // turns from growing long spikes. The end points use their only segment twice, which gives
    // square ends.
    const auto reach = [&](size_t point) {
        const Vec2 before = across(std::max<size_t>(point, 1) - 1);
        const Vec2 after = across(std::min(point, points.size() - 2));
        return (before + after) / std::max(1 + glm::dot(before, after), 0.4f) * (thickness / 2);
    };
    std::vector<Polygon> patches;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        patches.push_back(
            {points[i] - reach(i), points[i + 1] - reach(i + 1), points[i + 1] + reach(i + 1), points[i] + reach(i)});
    }
    return patches;
}

std::vector<Polygon> Arc(const Figure& figure) {
    const float sweep = glm::clamp(figure.angles.y - figure.angles.x, -360.0f, 360.0f);
    // A full circle has 20 steps and a quarter 5, while very short arcs still get 2.
    const int steps = std::max(2, static_cast<int>(std::abs(sweep) / 360 * CircleSides));
    const auto at = [&](int step, float side) {
        const float angle =
            glm::radians(figure.angles.x + sweep * static_cast<float>(step) / static_cast<float>(steps));
        // The band is centred on the circle: diameter 4 and thickness 1 give radii of 1.5 and 2.5.
        return Vec2(std::cos(angle), std::sin(angle)) * (figure.size.x + side * figure.thickness) * 0.5f;
    };
    std::vector<Polygon> patches;
    patches.reserve(static_cast<size_t>(steps));
    for (int step = 0; step < steps; ++step)
        patches.push_back({at(step, -1), at(step, 1), at(step + 1, 1), at(step + 1, -1)});
    return patches;
}

std::vector<Polygon> Patches(const Figure& figure) {
    if (figure.kind == "rect")
        return {RoundedRectangle(figure.size, figure.rounding)};
    if (figure.kind == "oval")
        return {RegularPolygon(figure.size, CircleSides)};
    if (figure.kind == "arc")
        return Arc(figure);
    if (figure.kind == "line")
        return Stroke(Smoothed(figure.points, figure.smoothing, false), figure.thickness);
    return ConvexPatches(Tidied(Smoothed(figure.points, figure.smoothing, true)));
}

// Scales first and places afterwards, so a stretched stamp is stretched along its own axes even
// when it is turned. The area is compared without its sign because a mirrored copy runs the other
// way round.
Ink Placed(Ink ink, const Placement& placement, Vec2 scale) {
    for (Polygon& patch : ink.patches) {
        for (Vec2& point : patch)
            point = Vec2(placement.Apply({point * scale, 0}));
    }
    // Cutting up an outline leaves slivers wherever three of its points are in line.
    std::erase_if(ink.patches, [](const Polygon& patch) { return std::abs(SignedArea(patch)) < 1e-6f; });
    std::ranges::transform(ink.patches, ink.patches.begin(), Tidied);
    return ink;
}

} // namespace

std::vector<Ink> ParseDrawing(Words& words, const Stamps& stamps) {
    constexpr auto Plain = std::to_array<std::string_view>({"rect", "oval", "arc", "line", "poly"});
    // Looked up before the word is consumed, as the same word then becomes the figure's kind.
    const auto stamp = stamps.find(words.Peek());
    const bool isStamp = stamp != stamps.end();
    if (!isStamp && std::ranges::find(Plain, words.Peek()) == Plain.end())
        words.Refuse("rect, oval, arc, line, poly or a stamp");

    Figure figure;
    figure.kind = words.Word();
    ReadMeasures(words, figure);
    while (!words.IsDone())
        ReadOption(words, figure);

    std::vector<Ink> inks;
    const std::vector<Ink> drawing = isStamp ? stamp->second : std::vector{Ink{Patches(figure), {}}};
    // Copies are laid down one after another, each with its inks in their drawn order, so a later
    // copy covers an earlier one.
    for (const Placement& copy : figure.copies) {
        for (const Ink& ink : drawing) {
            inks.push_back(Placed(ink, copy * figure.frame, isStamp ? figure.size : Vec2(1)));
            // A colour fixed in the stamp wins over the one on this line. If neither is set, it
            // stays open for whatever uses the drawing next.
            if (!ink.colour)
                inks.back().colour = figure.colour;
            inks.back().isKeptClear |= figure.isKeptClear;
        }
    }
    if (inks.size() > MostInks)
        throw LevelError("that makes too many copies");
    return inks;
}

// One drawing follows all the side names and is put on each, so "front back rect ..." is parsed
// once and gives two prints.
std::vector<PrintSource> ParsePrint(Words& words, const Stamps& stamps) {
    std::vector<PrintSource> prints;
    while (const std::optional<Basis> side = FindSide(words.Peek())) {
        prints.push_back({*side, {}});
        words.Word();
    }
    if (prints.empty())
        words.Refuse("front, back, left, right, top or bottom");
    const std::vector<Ink> inks = ParseDrawing(words, stamps);
    for (PrintSource& print : prints) {
        print.inks = inks;
        // The second of two opposite sides shows the mirror image, so that a door is at the same end on both.
        const bool facesFirst = glm::dot(print.side[2], prints.front().side[2]) < -0.5f;
        // Takes right and up from the first side but keeps its own outward direction. For "front
        // back" the back's right becomes +x instead of -x. Only the first side named is compared,
        // and sides at right angles to it keep their own frame.
        if (facesFirst)
            print.side = Basis(prints.front().side[0], prints.front().side[1], print.side[2]);
    }
    return prints;
}

} // namespace peelbox::leveltool

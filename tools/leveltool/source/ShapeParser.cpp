/*
 * Reads one shape line into a piece of a part. ParsePart and ParseAttachment set up a plain piece,
 * and ParsePiece does the rest: ReadMeasures takes the numbers that belong to the shape word, then
 * the option readers take turns until the line is done. Shape options are only collected in a
 * Shape, and MakeForm and AxisTurn use them after the last word, so they can stand in any order.
 * Piece options such as "turn" and "repeat" act at once on the frame or the list of copies, so
 * their order can matter.
 */
#include "leveltool/source/ShapeParser.h"

#include "leveltool/source/Tints.h"

#include <algorithm>

namespace peelbox::leveltool {
namespace {

// Bounds the whole list of copies of a piece, not just the count of one option.
constexpr int MostCopies = 64;
// A word added here also needs its branch in ReadMeasures and in MakeForm or SpunForm; without one
// it is measured as W H D and comes out as a cylinder.
constexpr auto ShapeWords = std::to_array<std::string_view>(
    {"box", "wedge", "prism", "cylinder", "cone", "sphere", "dome", "ring", "rod", "outline", "lathe"});

/// A shape line as written, before it is turned into a form.
struct Shape {
    std::string kind;
    // A lathe sets no size, so these ones stay and SpunForm gets a stretch of 1 for it.
    Vec3 size{1};
    Polygon points;
    float rounding = 0;
    Vec2 taper{1};
    float peak = 0;
    int sides = 6;
    int smoothing = 0;
    // 0 means not given; RingSection then takes half the width.
    float hole = 0;
    // Empty leaves the form unturned, whichever axis is its own.
    std::optional<int> axis;
};

/// "W", "W H" or "W H D": a missing height or depth repeats the width.
Vec3 ReadSize(Words& words) {
    const Vec2 front = words.Size();
    return {front, words.HasNumber() ? words.Positive() : front.x};
}

// The rod becomes a cylinder whose height is the distance between its ends. The frame lays Y along
// the rod and puts the origin halfway, so a later "at" replaces that midpoint and a "turn" turns
// about it.
void ReadRod(Words& words, Shape& shape, PieceSource& piece) {
    const float thickness = words.Positive();
    words.Choice({"from"});
    const Vec3 from = words.Triple();
    words.Choice({"to"});
    const Vec3 to = words.Triple();
    // Equal ends have no direction, and normalizing their difference would divide by zero.
    if (from == to)
        throw LevelError("a rod needs two different ends");
    const Vec3 along = glm::normalize(to - from);
    // A rod along Z has no cross product with Z, so X stands in. For a rod straight up Y the
    // result is X as well, and the basis is the identity.
    const Vec3 across = UnitOr(glm::cross(along, Vec3(0, 0, 1)), Vec3(1, 0, 0));
    shape.size = {thickness, glm::distance(from, to), thickness};
    piece.frame = {Basis(across, along, glm::cross(across, along)), (from + to) * 0.5f};
}

void ReadMeasures(Words& words, Shape& shape, PieceSource& piece) {
    if (shape.kind == "rod") {
        ReadRod(words, shape, piece);
    } else if (shape.kind == "outline") {
        shape.size.z = words.Positive();
        words.Choice({"points"});
        shape.points = words.Points(3);
    } else if (shape.kind == "lathe") {
        words.Choice({"points"});
        shape.points = words.Points(2);
    } else {
        shape.size = ReadSize(words);
    }
}

// Returns false without using up a word, so that ParsePiece can offer the same word to the next
// reader. The kind is tested before Take for that reason: "hole" on a box stays in place and is
// refused. Only outlines and lathes have points, so these decide about "smooth".
bool ReadShapeOption(Words& words, Shape& shape) {
    if (words.Take("round"))
        shape.rounding = words.Positive();
    else if (words.Take("taper"))
        shape.taper = words.Size();
    else if (words.Take("axis"))
        shape.axis = words.Choice({"x", "y", "z"});
    else if (shape.kind == "wedge" && words.Take("peak"))
        shape.peak = words.Number();
    else if (shape.kind == "prism" && words.Take("sides"))
        shape.sides = words.Integer(3, 12);
    else if (shape.kind == "ring" && words.Take("hole"))
        shape.hole = words.Positive();
    else if (!shape.points.empty() && words.Take("smooth"))
        shape.smoothing = words.HasNumber() ? words.Integer(1, 3) : 2;
    else
        return false;
    return true;
}

// Every new copy is the step applied to the one a group earlier, so the steps add up. With 2
// copies and a count of 3, copies 2 and 3 are one step from 0 and 1, and copies 4 and 5 are two
// steps away, 6 in all. A count of 1 adds nothing.
void Multiply(std::vector<Placement>& copies, const Placement& step, int count) {
    const size_t group = copies.size();
    if (group * static_cast<size_t>(count) > MostCopies)
        throw LevelError("that makes too many copies");
    for (size_t i = 0; i < group * static_cast<size_t>(count - 1); ++i)
        copies.push_back(step * copies[i]);
}

bool ReadPieceOption(Words& words, PieceSource& piece) {
    if (const std::optional<Vec3> tint = FindTint(words.Peek())) {
        piece.colour = *tint;
        words.Word();
    } else if (words.Take("at")) {
        piece.frame.origin = words.Triple();
    } else if (words.Take("turn")) {
        // Multiplied from the left, so a second "turn" acts on the result of the first. The origin
        // is left alone.
        piece.frame.basis = Turned(words.Triple()) * piece.frame.basis;
    } else if (words.Take("mirror")) {
        Placement mirror;
        mirror.basis[words.Choice({"x", "y", "z"})] *= -1;
        Multiply(piece.copies, mirror, 2);
    } else if (words.Take("repeat")) {
        const int count = words.Integer(1, MostCopies);
        Multiply(piece.copies, {Basis(1), words.Triple()}, count);
    } else if (words.Take("around")) {
        Vec3 angles{};
        const int axis = words.Choice({"x", "y", "z"});
        const int count = words.Integer(1, MostCopies);
        // The full circle is shared out, so a count of 4 gives steps of 90 degrees and no copy
        // lands on the first one again.
        angles[axis] = 360 / static_cast<float>(count);
        const Vec3 pivot = words.HasNumber() ? words.Triple() : Vec3();
        // The shift keeps the pivot in place. For a half turn about Y with the pivot at x = 1 it
        // is 1 - (-1) = 2, so x = 1 goes to -1 + 2 = 1, and x = 3 goes to -1.
        Multiply(piece.copies, {Turned(angles), pivot - Turned(angles) * pivot}, count);
    } else {
        return false;
    }
    return true;
}

// These belong to the whole part, so ParsePiece offers them only while the part has no piece yet.
// The braces of the split make the three numbers be read from left to right.
bool ReadPartOption(Words& words, PartSource& part) {
    if (words.Take("split"))
        part.split = glm::ivec3{words.Integer(1, 8), words.Integer(1, 8), words.Integer(1, 8)};
    else if (words.Take("hollow"))
        part.wall = words.Positive();
    else
        return false;
    return true;
}

/// The section through the axis of a profile that is given as radii and heights.
Polygon BothHalves(const Polygon& profile) {
    if (std::ranges::any_of(profile, [](Vec2 point) { return point.x < 0; }))
        throw LevelError("a radius cannot be negative");
    Polygon section = profile;
    // Goes back from the last point to the first, so that the section is one loop: (2, 0), (1, 3)
    // is followed by (-1, 3), (-2, 0).
    for (size_t i = profile.size(); i-- > 0;)
        section.emplace_back(-profile[i].x, profile[i].y);
    return section;
}

/// Half an ellipse that stands on its straight side.
Polygon DomeProfile(Vec2 half) {
    constexpr int Steps = 8;
    Polygon profile;
    // The height runs from -half.y at step 0 to half.y at the top, which centres the dome on the
    // origin. The top point is added by hand with a radius of exactly 0, since a cosine rounded
    // below 0 would be refused by BothHalves.
    for (int step = 0; step < Steps; ++step) {
        const float angle = QuarterTurn * static_cast<float>(step) / Steps;
        profile.emplace_back(half.x * std::cos(angle), half.y * (2 * std::sin(angle) - 1));
    }
    profile.emplace_back(0, half.y);
    return profile;
}

// Only the side right of the axis. A width of 4 and a hole of 2 give a rectangle 1 wide, moved by
// (4 + 2) / 4 = 1.5, so it reaches from radius 1 to radius 2.
Polygon RingSection(const Shape& shape) {
    const float hole = shape.hole > 0 ? shape.hole : shape.size.x / 2;
    if (hole >= shape.size.x)
        throw LevelError("the hole is wider than the ring");
    Polygon section = Rectangle({(shape.size.x - hole) / 2, shape.size.y});
    for (Vec2& point : section)
        point.x += (shape.size.x + hole) / 4;
    return section;
}

// The outline is spun as a circle as wide as X, and the stretch then fits the depth: a size of 4 2
// 1 gives a Z stretch of 0.25. A sphere starts as a square of side X, which MakeForm rounds, so
// its height needs a stretch too.
Form SpunForm(const Shape& shape) {
    const Vec2 half = Vec2(shape.size) * 0.5f;
    Form form{.sweep = Form::Sweep::Spun, .outline = {}, .stretch = {1, 1, shape.size.z / shape.size.x}};
    if (shape.kind == "sphere") {
        form.outline = Rectangle(Vec2(shape.size.x));
        form.stretch.y = shape.size.y / shape.size.x;
    } else if (shape.kind == "cone") {
        form.outline = {-half, {half.x, -half.y}, {0, half.y}};
    } else if (shape.kind == "dome") {
        form.outline = BothHalves(DomeProfile(half));
    } else if (shape.kind == "ring") {
        form.outline = RingSection(shape);
    } else if (shape.kind == "lathe") {
        form.outline = BothHalves(Smoothed(shape.points, shape.smoothing, false));
    } else {
        form.outline = Rectangle(Vec2(shape.size));
    }
    return form;
}

Form MakeForm(const Shape& shape) {
    const Vec2 half = Vec2(shape.size) * 0.5f;
    Form form{.outline = {}, .depth = shape.size.z};
    if (shape.kind == "box")
        form.outline = Rectangle(Vec2(shape.size));
    else if (shape.kind == "wedge")
        form.outline = {-half, {half.x, -half.y}, {half.x * shape.peak, half.y}};
    else if (shape.kind == "outline")
        form.outline = CornersOnly(Tidied(Smoothed(shape.points, shape.smoothing, true)));
    else if (shape.kind == "prism")
        form = {Form::Sweep::AlongY, RegularPolygon({shape.size.x, shape.size.z}, shape.sides), shape.size.y};
    else
        form = SpunForm(shape);
    form.outline = Tidied(form.outline);
    // Set after the branches, because a prism and the spun shapes replace the whole form. A
    // sphere's own rounding wins over a written "round".
    form.rounding = shape.kind == "sphere" ? shape.size.x : shape.rounding;
    form.taper = shape.taper;
    return form;
}

/// Lays the form's own axis (Z for a flat outline, else Y) along the wanted one.
Basis AxisTurn(const Shape& shape) {
    if (shape.kind == "wedge" || shape.kind == "outline")
        return Turned(
            std::array{Vec3(0, -90, 0), Vec3(90, 0, 0), Vec3()}.at(static_cast<size_t>(shape.axis.value_or(2))));
    return Turned(std::array{Vec3(0, 0, -90), Vec3(), Vec3(-90, 0, 0)}.at(static_cast<size_t>(shape.axis.value_or(1))));
}

// The piece is added last, so `part.pieces.empty()` holds during the whole first line of a part.
void ParsePiece(Words& words, const std::string& kind, PieceSource piece, PartSource& part) {
    Shape shape;
    shape.kind = kind;
    ReadMeasures(words, shape, piece);
    while (!words.IsDone()) {
        if (!ReadShapeOption(words, shape) && !ReadPieceOption(words, piece) &&
            !(part.pieces.empty() && ReadPartOption(words, part)))
            words.Refuse("a tint or an option of this shape");
    }
    piece.form = MakeForm(shape);
    piece.axis = AxisTurn(shape);
    part.pieces.push_back(std::move(piece));
}

PieceSource PlainPiece(int line, Vec3 colour) {
    PieceSource piece;
    piece.line = line;
    piece.colour = colour;
    return piece;
}

} // namespace

bool IsShapeWord(std::string_view word) {
    return std::ranges::find(ShapeWords, word) != ShapeWords.end();
}

// The first word must already have passed IsShapeWord, as it is not tested here. A number in place
// of the name means that the name was left out: "box 2 3 4" is refused instead of making a part
// called "2".
PartSource ParsePart(Words& words, int line) {
    const std::string kind = words.Word();
    if (words.HasNumber())
        words.Refuse("the part's name");
    PartSource part;
    part.name = words.Word();
    ParsePiece(words, kind, PlainPiece(line, FindTint("kraft").value_or(Vec3())), part);
    return part;
}

// Takes its colour from the first piece unless the line names a tint, so the part must already
// have a piece.
void ParseAttachment(Words& words, int line, PartSource& part) {
    if (!IsShapeWord(words.Peek()))
        words.Refuse("a shape");
    const std::string kind = words.Word();
    ParsePiece(words, kind, PlainPiece(line, part.pieces.front().colour), part);
}

} // namespace peelbox::leveltool

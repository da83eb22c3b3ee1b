/*
 * Turns a level's source into a model of placed, sliced and printed parts, and answers queries
 * about those parts. BuildModel assembles everything twice as a draft, fitting centre and scale
 * after each pass, then once in earnest, and finally carries out the joins. For each part source a
 * Builder cuts the first piece into slices and hangs the later pieces on the nearest slice; it
 * reads the model's centre and scale, so these must be settled before an assembly starts. Point
 * and ray queries measure the solids' envelopes, Spots samples the drawn skin, and Contacts
 * combines the two.
 */
#include "leveltool/shapes/Model.h"

#include <fmt/format.h>

#include <algorithm>

namespace peelbox::leveltool {
namespace {

/// Every other slice of a shape is this much darker, so that the seams can be seen.
constexpr float SliceShade = 0.955f;

// Scales a form and settles its rounding. A given rounding is scaled but held just under half the
// thinnest side, so that insetting the outline by it in Solid still leaves a core: with a thinnest
// side of 0.2, a scaled rounding of 0.3 becomes 0.0998. A rounding of zero or less becomes Bevel,
// or a quarter of the thinnest side if that is smaller.
Form Scaled(Form form, float scale) {
    Bounds extent;
    for (Vec2& point : form.outline) {
        point *= scale;
        extent.Add(Vec3(point, 0));
    }
    form.depth *= scale;
    float thinnest = std::min(extent.Size().x, extent.Size().y);
    // Solid::ReadForm does not use the depth of a spun form, so that depth must not limit the
    // rounding.
    if (form.sweep != Form::Sweep::Spun)
        thinnest = std::min(thinnest, form.depth);
    form.rounding =
        form.rounding > 0 ? std::min(form.rounding * scale, thinnest * 0.499f) : std::min(Bevel, thinnest / 4);
    return form;
}

/// The box of a solid in a piece's frame.
Bounds LocalBounds(const Solid& solid, const Placement& frame) {
    Bounds extent;
    for (const Triangle& triangle : solid.Skin()) {
        for (const Vertex& vertex : triangle)
            extent.Add(frame.Undo(vertex.position));
    }
    return extent;
}

// Lists the cells with x running fastest, then z, then y, so the order climbs layer by layer. With
// a split of (2, 3, 4), index 9 gives x = 9 % 2 = 1, y = 9 / 2 / 4 = 1 and z = 4 % 4 = 0.
std::vector<Bounds> SplitCells(const Bounds& whole, glm::ivec3 split) {
    std::vector<Bounds> cells;
    const Vec3 size = whole.Size() / Vec3(split);
    for (int i = 0; i < split.x * split.y * split.z; ++i) {
        const Vec3 low = whole.min + size * Vec3(i % split.x, i / split.x / split.z, i / split.x % split.z);
        cells.push_back({low, low + size});
    }
    return cells;
}

/// Floor, left, right, back, front and lid.
std::vector<Bounds> WallCells(const Bounds& whole, float wall) {
    // Past this limit the inner corners b and c would meet or change places: a shape 1 high with
    // walls of 0.5 is refused.
    if (glm::any(glm::lessThanEqual(whole.Size(), Vec3(2 * wall))))
        throw LevelError("the walls leave no cavity");
    const Vec3 a = whole.min;
    const Vec3 b = whole.min + wall;
    const Vec3 c = whole.max - wall;
    const Vec3 d = whole.max;
    // Floor and lid take the full width and depth, back and front the full width between them, and
    // left and right what remains, so the boards meet without overlapping.
    return {{a, {d.x, b.y, d.z}},
            {{a.x, b.y, b.z}, {b.x, c.y, c.z}},
            {{c.x, b.y, b.z}, {d.x, c.y, c.z}},
            {{a.x, b.y, c.z}, {d.x, c.y, d.z}},
            {{a.x, b.y, a.z}, {d.x, c.y, b.z}},
            {{a.x, c.y, a.z}, d}};
}

/// What one part takes of a shape.
struct Cell {
    Bounds box;
    bool isShaded = false;
};

// Cuts the whole, or each of its six wall boards, along one common grid, so that seams line up
// from board to board. A walled shape split (2, 1, 1) gives ten cells: two each for floor, back,
// front and lid, and one each for left and right.
std::vector<Cell> Cells(const Bounds& whole, glm::ivec3 split, float wall) {
    std::vector<Cell> cells;
    for (const Bounds& board : wall > 0 ? WallCells(whole, wall) : std::vector{whole}) {
        for (const Bounds& slot : SplitCells(whole, split)) {
            // The slot's whole-number place in the grid, rounded because the division can fall
            // just short. An odd sum of the three is shaded, as on a chequerboard, so slots that
            // share a face differ.
            const glm::ivec3 place(glm::round((slot.min - whole.min) / slot.Size()));
            const Bounds box{glm::max(board.min, slot.min), glm::min(board.max, slot.max)};
            // Drops the pairs of board and slot that do not overlap, and slivers thinner than
            // 0.001.
            if (glm::all(glm::lessThan(box.min + 1e-3f, box.max)))
                cells.push_back({box, (place.x + place.y + place.z) % 2 == 1});
        }
    }
    return cells;
}

// Works on its own copy of the solid and cuts only where the cell ends inside the whole. A side
// that coincides with the whole's own is left alone and keeps its rounded edge; a draft's single
// cell is therefore never cut.
Solid Slice(Solid solid, const Placement& frame, const Bounds& whole, const Bounds& cell) {
    constexpr float Margin = 1e-3f;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 normal = frame.basis[axis];
        // Cells are measured in the frame, planes in the model's space. With an origin at 2 along
        // this axis and a cell minimum of -0.5, the lower plane is {-normal, -1.5}, which keeps
        // what lies beyond 1.5.
        const float origin = glm::dot(normal, frame.origin);
        if (cell.min[axis] > whole.min[axis] + Margin)
            solid.Cut({-normal, -origin - cell.min[axis]});
        if (cell.max[axis] < whole.max[axis] - Margin)
            solid.Cut({normal, origin + cell.max[axis]});
    }
    return solid;
}

// Adds the parts of one source after another to a model that it borrows and that must outlive it.
class Builder {
public:
    Builder(Model& model, bool isDraft) : _model(model), _isDraft(isDraft) {}

    void Add(const PartSource& source);

private:
    Placement Frame(const PieceSource& piece, const Placement& copy) const;
    Solid Make(const PieceSource& piece, const Placement& frame) const;
    void AddSlices(const PartSource& source, const Placement& copy);
    void Attach(const PieceSource& piece, const Placement& copy, size_t firstSlice);
    void Give(Part& part, const PieceSource& piece, const Placement& frame, const Solid& slice,
              const Solid& whole) const;

    Model& _model;
    /// A draft is only measured, so it is neither cut nor printed.
    bool _isDraft;
};

// Repeats the entire part for every copy of its first piece, which must exist. Later pieces have
// copies of their own, placed relative to the current one, and can only attach to slices made for
// that same copy.
void Builder::Add(const PartSource& source) {
    const size_t first = _model.parts.size();
    // Follows the piece being worked on, so that an error names the right line.
    int line = 0;
    try {
        for (const Placement& copy : source.pieces.front().copies) {
            const size_t firstSlice = _model.parts.size();
            line = source.pieces.front().line;
            AddSlices(source, copy);
            for (size_t i = 1; i < source.pieces.size(); ++i) {
                line = source.pieces[i].line;
                for (const Placement& own : source.pieces[i].copies)
                    Attach(source.pieces[i], copy * own, firstSlice);
            }
        }
    } catch (const LevelError& error) {
        throw LevelError(fmt::format("line {}: {}", line, error.what()));
    }
    const size_t count = _model.parts.size() - first;
    // Names wait until the end because the numbering depends on the count: a single part keeps the
    // plain name, while two become box_1 and box_2.
    for (size_t i = 0; i < count; ++i)
        _model.parts[first + i].name = count == 1 ? source.name : fmt::format("{}_{}", source.name, i + 1);
}

// Combines the placements in the author's units and then converts the origin alone. The basis
// stays unscaled, since Make scales the form itself.
Placement Builder::Frame(const PieceSource& piece, const Placement& copy) const {
    const Placement frame = copy * piece.frame;
    return {frame.basis, _model.FromSource(frame.origin)};
}

// The piece's axis turns the solid but is not part of the frame, so splits, walls and prints
// follow the frame whichever way the form is swept.
Solid Builder::Make(const PieceSource& piece, const Placement& frame) const {
    return {Scaled(piece.form, _model.scale), frame * Placement{piece.axis, {}}, piece.colour};
}

void Builder::AddSlices(const PartSource& source, const Placement& copy) {
    const PieceSource& piece = source.pieces.front();
    const Placement frame = Frame(piece, copy);
    const Solid whole = Make(piece, frame);
    const Bounds extent = LocalBounds(whole, frame);
    const std::vector<Cell> cells =
        _isDraft ? std::vector{Cell{extent}} : Cells(extent, source.split, source.wall * _model.scale);
    // A label that slices have in common. Join erases parts without renumbering it, so it cannot
    // serve as an index later.
    const size_t family = _model.parts.size();
    for (const Cell& cell : cells) {
        // A cell can miss the shape entirely, as at the corner of a round one; it then yields no
        // part.
        Solid slice = Slice(whole, frame, extent, cell.box);
        if (slice.Skin().empty())
            continue;
        if (cell.isShaded)
            slice.Shade(SliceShade);
        Part& part = _model.parts.emplace_back();
        part.family = family;
        Give(part, piece, frame, slice, whole);
    }
    // Attach relies on this throw, because it needs at least one slice to choose from.
    if (_model.parts.size() == family)
        throw LevelError("the shape is too small to be seen");
}

void Builder::Attach(const PieceSource& piece, const Placement& copy, size_t firstSlice) {
    const Placement frame = Frame(piece, copy);
    const Solid solid = Make(piece, frame);
    // Measures to the slice itself, which is the first solid of its part, so pieces attached
    // earlier do not influence the choice. The earliest slice wins a tie.
    const auto gap = [&](const Part& part) { return part.solids.front().Distance(solid.Box().Center()); };
    const auto slices = _model.parts.begin() + static_cast<std::ptrdiff_t>(firstSlice);
    Give(*std::ranges::min_element(slices, _model.parts.end(), {}, gap), piece, frame, solid, solid);
}

void Builder::Give(Part& part, const PieceSource& piece, const Placement& frame, const Solid& slice,
                   const Solid& whole) const {
    part.solids.push_back(slice);
    part.bounds.Add(slice.Box());
    if (!_isDraft)
        part.prints.Add(Print(piece.prints, frame, _model.scale, slice, whole));
}

// Rebuilds the parts from nothing but keeps centre and scale, which is how one draft's fit reaches
// the next pass.
void Assemble(Model& model, const LevelSource& source, bool isDraft) {
    model.parts.clear();
    Builder builder(model, isDraft);
    for (const PartSource& part : source.parts)
        builder.Add(part);
}

/// Sets the centre and the scale that would bring the present parts to the standard size.
void Fit(Model& model) {
    Bounds extent;
    for (const Part& part : model.parts)
        extent.Add(part.bounds);
    float radius = 0;
    for (const Part& part : model.parts) {
        for (const Triangle& triangle : part.Skin()) {
            for (const Vertex& vertex : triangle)
                radius = std::max(radius, glm::distance(vertex.position, extent.Center()));
        }
    }
    // The centre has to come first: ToSource needs the scale and centre with which these parts
    // were built. A radius of 1.6 then doubles the scale.
    model.centre = model.ToSource(extent.Center());
    model.scale *= ModelRadius / radius;
}

// Moves a part's solids, prints and bounds into its host, which keeps its own name and family. The
// joined part's name is gone afterwards, so a later join cannot refer to it.
void Join(Model& model, const JoinSource& join) {
    const size_t index = model.IndexOf(join.part);
    // A copy, because the erasure below destroys the original.
    const Part part = model.parts[index];
    model.parts.erase(model.parts.begin() + static_cast<std::ptrdiff_t>(index));
    // Looked up only now, since erasing may have shifted the host's index.
    Part& host = model.parts[model.IndexOf(join.host)];
    std::ranges::copy(part.solids, std::back_inserter(host.solids));
    host.prints.Add(part.prints);
    host.bounds.Add(part.bounds);
}

/// The stretch of a ray that lies within a box, as distances from its origin.
Vec2 Span(const Bounds& box, Vec3 origin, Vec3 direction) {
    // Narrows the stretch axis by axis, starting at zero so that nothing behind the origin counts.
    // If the ray misses, the near end comes out beyond the far end, and the loop in IsHit does not
    // start.
    Vec2 span(0, Far);
    for (int axis = 0; axis < 3; ++axis) {
        const float pace = std::abs(direction[axis]) < 1e-6f ? 1e-6f : direction[axis];
        const float a = (box.min[axis] - origin[axis]) / pace;
        const float b = (box.max[axis] - origin[axis]) / pace;
        span = {std::max(span.x, std::min(a, b)), std::min(span.y, std::max(a, b))};
    }
    return span;
}

} // namespace

// Finds the lowest reading among the solids, passing over those whose box is already too far away
// to matter. Once the point is inside one solid the limit stays at zero, so others around the
// point are still read and the deepest wins.
Reading Part::Read(Vec3 point, float reach) const {
    Reading nearest;
    for (const Solid& solid : solids) {
        // The envelope's corners stand a little outside the drawn surface.
        if (DistanceTo(solid.Box(), point) - Bevel > std::clamp(nearest.distance, 0.0f, reach))
            continue;
        if (const Reading reading = solid.ReadEnvelope(point); reading.distance < nearest.distance)
            nearest = reading;
    }
    return nearest;
}

bool Part::Contains(Vec3 point) const {
    return Read(point, 0).distance < 0;
}

// Walks along the ray in strides taken from the distance to the surface. The direction must have
// unit length for those distances to be valid steps.
bool Part::IsHit(Vec3 origin, Vec3 direction) const {
    constexpr float ShortestStride = 0.04f;
    return std::ranges::any_of(solids, [&](const Solid& solid) {
        const Vec2 span = Span(solid.Box(), origin, direction);
        for (float travelled = span.x + 1e-3f; travelled < span.y;) {
            const float distance = solid.ReadEnvelope(origin + direction * travelled).distance;
            if (distance < 0)
                return true;
            // The reading is an estimate for tapered or stretched forms, so just 0.7 of it is
            // used. The shortest stride keeps the walk moving near a surface: 0.1 gives a step of
            // 0.07, while 0.02 gives 0.04 instead of 0.014.
            travelled += std::max(distance * 0.7f, ShortestStride);
        }
        return false;
    });
}

Surface Part::Skin() const {
    Surface skin = prints.inks;
    for (const Solid& solid : solids)
        std::ranges::copy(solid.Skin(), std::back_inserter(skin));
    return skin;
}

std::vector<Spot> Part::Spots(float area) const {
    std::vector<Spot> spots;
    // The fraction left by one triangle carries over to the next, so small triangles get their
    // share. A first triangle worth 2.4 areas makes 2.9, hence two spots and 0.9 owed; another
    // worth 0.2 then earns a spot.
    float owed = 0.5f;
    Vec2 place(0.5f);
    for (const Solid& solid : solids) {
        for (const Triangle& triangle : solid.Skin()) {
            for (owed += glm::length(AreaVector(triangle)) / area; owed >= 1; --owed) {
                // These irrational steps fill a square more evenly than random points would.
                place = glm::fract(place + Vec2(0.7548777f, 0.5698403f));
                // The triangle widens away from its first corner, and the root evens this out: a
                // quarter of the area lies in the nearer half, and a place of 0.25 maps to 0.5.
                const float depth = std::sqrt(place.x);
                const Vertex vertex = Mix(triangle[0], Mix(triangle[1], triangle[2], place.y), depth);
                spots.push_back({vertex.position, vertex.normal});
            }
        }
    }
    return spots;
}

// If names repeat, the first part in order is found.
size_t Model::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &Part::name);
    if (found == parts.end())
        throw LevelError(fmt::format("there is no part \"{}\"", name));
    return static_cast<size_t>(found - parts.begin());
}

Model BuildModel(const LevelSource& source) {
    if (source.parts.empty())
        throw LevelError("there are no parts");
    Model model;
    // Bevels keep their size whatever the scale, so the first fit is only close.
    for (int draft = 0; draft < 2; ++draft) {
        Assemble(model, source, true);
        Fit(model);
    }
    Assemble(model, source, false);
    // Joins run in source order once parts have their final names, so they can refer to numbered
    // slices.
    for (const JoinSource& join : source.joins)
        Join(model, join);
    return model;
}

// Counts the spots of one part that lie within the gap of, or inside, each other part. Twelve such
// spots make 0.06. The part's own entry stays zero, as do those whose bounds are not near.
std::vector<float> Contacts(const Model& model, size_t part) {
    constexpr float SpotArea = 0.005f;
    constexpr float Gap = 0.06f;
    const std::vector<Spot> spots = model.parts[part].Spots(SpotArea);
    std::vector<float> areas(model.parts.size());
    for (size_t i = 0; i < areas.size(); ++i) {
        const Part& other = model.parts[i];
        const auto touches = [&](const Spot& spot) { return other.Read(spot.point, Gap).distance < Gap; };
        if (i != part && AreNear(other.bounds, model.parts[part].bounds, Gap))
            areas[i] = SpotArea * static_cast<float>(std::ranges::count_if(spots, touches));
    }
    return areas;
}

} // namespace peelbox::leveltool

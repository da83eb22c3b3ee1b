/*
 * Draws single tapes at random and keeps those that would lie well on a model with no other tapes.
 * The constructor collects sites from the parts and marks grid cells that hold ink; after that,
 * TryAt starts from a site and TryAcross from an existing tape. Both end in Try, which lays a
 * ribbon and returns nothing if it fails a check, so a caller has to expect many empty draws. The
 * random generator is shared by reference, so the order of calls affects the results.
 */
#include "leveltool/tapes/Scout.h"

#include <algorithm>

namespace peelbox::leveltool {
namespace {

constexpr float SiteArea = 0.015f;
constexpr float SeamReach = 0.4f;
constexpr int InkCells = 48;
/// Radians; a tape that turns more than this in all is a tangle.
constexpr float MostTurn = 4.9f;
/// A tape that has less than this on a part seems to hold it by nothing.
constexpr float ShortestHold = 0.14f;

// Maps -ModelRadius..ModelRadius to 0..48 on each axis: 0 falls in cell 24, and the far edge gives
// 48, which the clamp brings back to 47 so that the index stays inside the grid.
size_t InkCell(Vec3 point) {
    const glm::ivec3 cell = glm::clamp(glm::ivec3((point / ModelRadius + 1.0f) * (InkCells / 2.0f)), 0, InkCells - 1);
    const int index = (cell.x * InkCells + cell.y) * InkCells + cell.z;
    return static_cast<size_t>(index);
}

/// As the level file will hold it, so that what is tried is what is baked.
float Rounded(float value) {
    return static_cast<float>(std::round(static_cast<double>(value) * 1000) / 1000);
}

Vec3 Rounded(Vec3 vector) {
    return {Rounded(vector.x), Rounded(vector.y), Rounded(vector.z)};
}

// Only parts that the tape holds are checked, so the holds must be found first.
bool HidesClearPrint(const Model& model, const Candidate& tape) {
    constexpr float Reach = 0.1f;
    const auto isUnderTape = [&](const Vec3& point) {
        const auto isNear = [&](const Spot& spot) { return glm::distance(spot.point, point) < Reach; };
        return DistanceTo(tape.ribbon.bounds, point) < Reach &&
               std::ranges::any_of(
                   tape.ribbon.probes, [&](const Row& row) { return std::ranges::any_of(row.rails, isNear); });
    };
    return std::ranges::any_of(tape.holds, [&](const Hold& hold) {
        return std::ranges::any_of(model.parts[hold.part].prints.keptClear, isUnderTape);
    });
}

} // namespace

Scout::Scout(const Model& model, float width, engine::Random& random)
    : _model(model), _width(width), _random(random), _isInked(size_t{InkCells} * InkCells * InkCells) {
    for (size_t part = 0; part < model.parts.size(); ++part) {
        FindSites(part);
        // Marking corners only makes fine detail such as an eye count for more than a broad band of colour.
        for (const Triangle& triangle : model.parts[part].prints.inks) {
            _isInked[InkCell(Middle(triangle))] = true;
            for (const Vertex& vertex : triangle)
                _isInked[InkCell(vertex.position)] = true;
        }
    }
}

void Scout::FindSites(size_t part) {
    const size_t count = _model.parts.size();
    for (const Spot& spot : _model.parts[part].Spots(SiteArea)) {
        // The probe point stands one Bevel off the spot. A reading under a quarter of that means
        // that this part or an earlier one fills the space, leaving no room for a tape.
        const Vec3 above = spot.point + spot.normal * Bevel;
        if (Board(_model, part + 1).Read(above).distance < Bevel / 4)
            continue;
        // For part 2, if part 4 is the first one in the way, stage goes from 3 to 4, so parts 0 to
        // 3 stand.
        Site site{spot, part, part + 1, false, {}};
        while (site.stage < count && !_model.parts[site.stage].IsHit(above, spot.normal))
            ++site.stage;
        site.isOpen = site.stage == count;
        float nearest = SeamReach;
        for (size_t other = 0; other < site.stage; ++other) {
            const Reading reading = _model.parts[other].Read(spot.point, nearest);
            if (other != part && reading.distance < nearest) {
                nearest = reading.distance;
                site.seam = -reading.normal;
            }
        }
        _sites.push_back(site);
    }
}

std::optional<Candidate> Scout::TryAt(const Site& site, bool isCramped) {
    size_t stage = site.stage;
    // The stage falls between part + 1 and site.stage, both included: part 2 with stage 6 gives 3
    // to 6. It exceeds part by at least one, so the modulus is not zero.
    if (site.isOpen && _random.Value() < 0.15f)
        stage = site.part + 1 + _random.Next() % (stage - site.part);
    else if (!site.isOpen && _random.Value() < 0.2f)
        stage = _model.parts.size();
    return Try(site.spot.point, ChooseHeading(site), stage, isCramped);
}

// The middle shifts by at most one width, while half of the shortest tape is 1.1 widths, so the
// new tape still reaches the other's middle line.
std::optional<Candidate> Scout::TryAcross(const Candidate& other, bool isCramped) {
    const Row& row = _random.Pick(other.ribbon.probes);
    const Vec3 across = glm::cross(row.Middle().normal, row.heading);
    return Try(row.Middle().point + across * _width * _random.Range(-1.0f, 1.0f), across, other.stage, isCramped);
}

// Needs at least one probe row, or it divides by zero. Of 20 rows with 100 spots, 15 inked ones
// give 0.15.
float Scout::ShareOnPrints(const Ribbon& ribbon) const {
    size_t inked = 0;
    for (const Row& row : ribbon.probes) {
        for (const Spot& spot : row.rails)
            inked += _isInked[InkCell(spot.point)] ? 1U : 0U;
    }
    return static_cast<float>(inked) / static_cast<float>(ribbon.probes.size() * Row::Rails);
}

Vec3 Scout::ChooseHeading(const Site& site) {
    const Vec3 normal = site.spot.normal;
    const Basis& axes = _model.parts[site.part].solids.front().Axes();
    const Vec3 upright = UnitOr(Flatten(axes[1], normal), axes[0]);
    Vec3 heading = _random.Value() < 0.5f ? upright : glm::cross(normal, upright);
    if (site.seam && _random.Value() < 0.7f)
        heading = UnitOr(Flatten(*site.seam, normal), heading);
    // Turning about the normal, by up to some 40 degrees, keeps the heading in the surface.
    if (_random.Value() < 0.12f)
        heading = glm::angleAxis(_random.Range(-0.7f, 0.7f), normal) * heading;
    return heading;
}

std::optional<Candidate> Scout::Try(Vec3 middle, Vec3 heading, size_t stage, bool isCramped) {
    const float length = _width * (isCramped ? _random.Range(2.2f, 3.6f) : _random.Range(3.0f, 5.5f));
    Candidate candidate = Lay(middle, heading, length, stage);
    if (!candidate.ribbon.fault.empty() && candidate.ribbon.edge) {
        // It may only have met an edge at a slant.
        const Vec3 square = UnitOr(Flatten(heading, *candidate.ribbon.edge), heading);
        // Below about 2.6 degrees of difference a second attempt would nearly repeat the one that
        // failed.
        if (glm::dot(square, heading) < 0.999f)
            candidate = Lay(middle, square, length, stage);
    }
    // Three right-angle turns make 4.71 and pass; four make 6.28 and fail.
    if (!candidate.ribbon.fault.empty() || candidate.ribbon.wrap + candidate.ribbon.tuck > MostTurn)
        return std::nullopt;
    candidate.holds = FindHolds(Board(_model, stage), candidate.ribbon);
    if (std::ranges::any_of(candidate.holds, [](const Hold& hold) { return hold.length < ShortestHold; }))
        return std::nullopt;
    if (HidesClearPrint(_model, candidate))
        return std::nullopt;
    return candidate;
}

// The ribbon is laid from the rounded source values, converted back to model scale, and not from
// the arguments. Stage 4 of 6 stores the name of part 4, the first that is not yet there; with all
// parts standing the name is empty.
Candidate Scout::Lay(Vec3 middle, Vec3 heading, float length, size_t stage) const {
    Candidate candidate;
    TapeSource& source = candidate.source;
    source.middle = Rounded(_model.ToSource(middle));
    source.heading = Rounded(heading);
    source.length = Rounded(length / _model.scale);
    source.before = stage < _model.parts.size() ? _model.parts[stage].name : "";
    candidate.stage = stage;
    candidate.ribbon = LayRibbon(Board(_model, stage), _model.FromSource(source.middle), source.heading,
                                 source.length * _model.scale, _width);
    return candidate;
}

} // namespace peelbox::leveltool

/*
 * Works out how a laid tape meets other tapes and parts: whether two tapes cross, which parts a
 * tape sticks to, whether it leaves the board, and what later parts do to it. A ribbon's probe
 * rows serve as sample points, while its kept rows serve as the strip or the edges tested against.
 * Counts of these samples stand in for lengths and areas, so the thresholds here depend on how
 * densely Ribbon.cpp places probes. The functions expect a ribbon without a fault, with its probes
 * and rows filled.
 */
#include "leveltool/tapes/Relations.h"

#include <algorithm>

namespace peelbox::leveltool {
namespace {

/// A part that hovers less than this above a tape leaves no room to peel it.
constexpr float Headroom = 0.2f;
constexpr size_t SightLines = 9;

// Takes the strip as flat pieces between neighbouring rows and measures the spot in each piece's
// own frame: ahead, sideways and off the surface. The normals must roughly agree too, so that a
// tape on the far side of a thin part is not taken for touching.
bool LiesOn(const Spot& spot, const Ribbon& ribbon, float margin) {
    if (DistanceTo(ribbon.bounds, spot.point) > margin + Bevel)
        return false;
    for (size_t i = 1; i < ribbon.rows.size(); ++i) {
        const Spot& from = ribbon.rows[i - 1].Middle();
        const Vec3 span = ribbon.rows[i].Middle().point - from.point;
        const Vec3 forward = UnitOr(span, ribbon.rows[i].heading);
        const Vec3 right = UnitOr(glm::cross(from.normal, forward), Vec3());
        const Vec3 offset = spot.point - from.point;
        const float ahead = glm::dot(offset, forward);
        // The extra hundredth closes the gaps that open between pieces where the strip bends.
        const float slack = margin + 0.01f;
        if (ahead > -slack && ahead < glm::length(span) + slack &&
            std::abs(glm::dot(offset, right)) < ribbon.width / 2 + margin &&
            std::abs(glm::dot(offset, glm::cross(forward, right))) < 0.08f && glm::dot(spot.normal, from.normal) > 0.3f)
            return true;
    }
    return false;
}

/// How one tape lies in another's strip.
struct Overlap {
    std::array<bool, Row::Rails> rails{};
    // Starts inside out, so nothing exists until the first point is added.
    float from = Far;
    float to = -Far;

    bool Exists() const { return from <= to; }
};

// Positions are arc lengths along `ribbon`, not `other`, so the two directions give different
// answers and Meet asks for both.
Overlap FindOverlap(const Ribbon& ribbon, const Ribbon& other, float margin) {
    Overlap overlap;
    for (const Row& row : ribbon.probes) {
        for (size_t rail = 0; rail < Row::Rails; ++rail) {
            if (!LiesOn(row.rails[rail], other, margin))
                continue;
            overlap.rails[rail] = true;
            overlap.from = std::min(overlap.from, row.along);
            overlap.to = std::max(overlap.to, row.along);
        }
    }
    return overlap;
}

/// With its whole width, steeply, and with both ends showing.
bool GoesAcross(const Ribbon& ribbon, const Overlap& overlap) {
    constexpr float ShortestEnd = 0.12f;
    // For two tapes of equal width w, a square crossing covers about w of the length and a
    // slanting one more; the limit of 2w is reached at about 53 degrees. An empty overlap fails at
    // the rails.
    return std::ranges::all_of(overlap.rails, std::identity()) && overlap.to - overlap.from < 2 * ribbon.width &&
           overlap.from > ShortestEnd && overlap.to < ribbon.Length() - ShortestEnd;
}

/// How many probe points a part presses on, and how many it lies level with.
struct Pressure {
    int covered = 0;
    int level = 0;
};

Pressure FindPressure(const Part& part, const Ribbon& ribbon) {
    Pressure pressure;
    if (!AreNear(part.bounds, ribbon.bounds, Headroom))
        return pressure;
    for (const Row& row : ribbon.probes) {
        for (const Spot& spot : row.rails) {
            const Reading reading = part.Read(spot.point, Headroom);
            if (reading.distance > Headroom)
                continue;
            // Level means that the face lies almost in the tape's own surface and looks the same
            // way; a face that meets the tape at an angle does not count.
            if (reading.distance > -0.05f && reading.distance < 0.03f && glm::dot(reading.normal, spot.normal) > 0.7f)
                ++pressure.level;
            // Covered if the point is inside the part, or the part is found 0.1 or 0.2 above it.
            if (reading.distance < 0 || part.Contains(spot.point + spot.normal * (Headroom / 2)) ||
                part.Contains(spot.point + spot.normal * Headroom))
                ++pressure.covered;
        }
    }
    return pressure;
}

const Row& SightRow(const Ribbon& ribbon, size_t line) {
    // Takes the middle of each of nine equal shares: 18 probes give rows 1, 3, 5 and so on to 17.
    // With fewer than nine probes rows repeat, but the index stays in range as long as there is
    // one.
    return ribbon.probes[(2 * line + 1) * ribbon.probes.size() / (2 * SightLines)];
}

bool IsInTheWay(const Part& part, const Spot& spot, Vec3 direction) {
    return part.IsHit(spot.point + spot.normal * 0.02f, direction);
}

/// The share of the tape that can be seen face on or at a slant, with the parts in `gone` taken away.
float SeenShare(const Model& model, const Ribbon& ribbon, const std::vector<size_t>& gone) {
    size_t seen = 0;
    for (size_t line = 0; line < SightLines; ++line) {
        const Row& row = SightRow(ribbon, line);
        const Spot& spot = row.Middle();
        const Vec3 right = glm::cross(spot.normal, row.heading);
        const auto isClear = [&](Vec3 slant) {
            // A slant of 0.8 leans about 39 degrees from the normal.
            const Vec3 direction = glm::normalize(spot.normal + slant * 0.8f);
            // The parts that the tape lies on are tested too, since a wall of the board can hide
            // it as well.
            for (size_t part = 0; part < model.parts.size(); ++part) {
                if (std::ranges::find(gone, part) == gone.end() && IsInTheWay(model.parts[part], spot, direction))
                    return false;
            }
            return true;
        };
        // One clear direction of the five is enough. The share comes in ninths, so the 0.2 of
        // IsHidden means that at most one line is clear.
        if (std::ranges::any_of(std::array{Vec3(), right, -right, row.heading, -row.heading}, isClear))
            ++seen;
    }
    return static_cast<float>(seen) / SightLines;
}

size_t CountHits(const Part& part, const Ribbon& ribbon) {
    size_t hits = 0;
    for (size_t line = 0; line < SightLines; ++line) {
        const Spot& spot = SightRow(ribbon, line).Middle();
        hits += IsInTheWay(part, spot, spot.normal) ? 1U : 0U;
    }
    return hits;
}

} // namespace

Meeting Meet(const Ribbon& a, const Ribbon& b, float margin) {
    if (!AreNear(a.bounds, b.bounds, margin + Bevel) ||
        (!FindOverlap(a, b, margin).Exists() && !FindOverlap(b, a, margin).Exists()))
        return Meeting::Apart;
    // Crossing is judged without the margin, so tapes that only come near each other end up as
    // grazing.
    return GoesAcross(a, FindOverlap(a, b, 0)) && GoesAcross(b, FindOverlap(b, a, 0)) ? Meeting::Crossing
                                                                                      : Meeting::Grazing;
}

std::vector<Hold> FindHolds(const Board& board, const Ribbon& ribbon) {
    std::vector<Hold> holds;
    // Each probe point stands for an equal share of the length: with 2.0 of tape and 100 points, a
    // part under 40 of them holds 0.8.
    const float share = ribbon.Length() / static_cast<float>(ribbon.probes.size() * Row::Rails);
    for (const Row& row : ribbon.probes) {
        for (const Spot& spot : row.rails) {
            const size_t part = board.PartAt(spot.point);
            auto hold = std::ranges::find(holds, part, &Hold::part);
            if (hold == holds.end())
                hold = holds.insert(hold, {part, 0});
            hold->length += share;
        }
    }
    return holds;
}

bool HangsInAir(const Model& model, const Ribbon& ribbon, const std::vector<Hold>& holds) {
    // A tape spans the groove between two bevels at a little less than this.
    constexpr float HighestLift = 0.075f;
    // The faces near the tape are gathered once with their boxes, so that the exact distance is
    // worked out only for the few whose box is close.
    std::vector<std::pair<Bounds, const Triangle*>> board;
    for (const Hold& hold : holds) {
        for (const Solid& solid : model.parts[hold.part].solids) {
            for (const Triangle& triangle : solid.Skin()) {
                if (const Bounds box = BoundsOf(triangle); AreNear(box, ribbon.bounds, HighestLift))
                    board.emplace_back(box, &triangle);
            }
        }
    }
    const auto isAloft = [&](const Spot& spot) {
        const Bounds place{spot.point, spot.point};
        return std::ranges::none_of(board, [&](const auto& face) {
            return AreNear(face.first, place, HighestLift) && DistanceTo(*face.second, spot.point) < HighestLift;
        });
    };
    // Only the two outer rails are tested. With no holds there are no faces, and the tape counts
    // as hanging.
    return std::ranges::any_of(ribbon.rows,
                               [&](const Row& row) { return isAloft(row.rails.front()) || isAloft(row.rails.back()); });
}

Cover FindCover(const Model& model, size_t stage, const Ribbon& ribbon) {
    Cover cover;
    std::vector<size_t> hits(model.parts.size());
    int covered = 0;
    for (size_t part = stage; part < model.parts.size(); ++part) {
        const Pressure pressure = FindPressure(model.parts[part], ribbon);
        // More than two full rows' worth of level points; if several parts qualify, the last is
        // reported.
        if (pressure.level > static_cast<int>(2 * Row::Rails))
            cover.showsThrough = part;
        if (pressure.covered > 0)
            cover.parts.push_back(part);
        covered += pressure.covered;
        hits[part] = CountHits(model.parts[part], ribbon);
        // At least five of the nine lines straight up must be blocked.
        if (2 * hits[part] > SightLines)
            cover.occluders.push_back(part);
    }
    std::ranges::stable_sort(cover.occluders, std::greater(), [&](size_t part) { return hits[part]; });
    cover.isNicked = covered > 0 && covered < static_cast<int>(4 * Row::Rails);
    cover.seenAtFirst = SeenShare(model, ribbon, {});
    cover.seenWhenFree = cover.parts.empty() ? cover.seenAtFirst : SeenShare(model, ribbon, cover.parts);
    // Parts can hide a tape without pressing on it. If it would still be mostly out of sight,
    // those in front of it must go as well, even if they block a single line. `isNicked` is
    // settled before this and does not count them.
    if (cover.seenWhenFree < 0.5f) {
        for (size_t part = stage; part < model.parts.size(); ++part) {
            if (hits[part] > 0 && std::ranges::find(cover.parts, part) == cover.parts.end())
                cover.parts.push_back(part);
        }
        cover.seenWhenFree = SeenShare(model, ribbon, cover.parts);
    }
    return cover;
}

} // namespace peelbox::leveltool

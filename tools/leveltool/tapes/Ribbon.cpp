/*
 * Lays a tape on the board and makes its mesh and the path of the roll that peels it. LayRibbon
 * walks the centre line both ways from the middle, then Press spreads each row to the tape's
 * width, takes probes and thins the rows. A failure is written into the ribbon's fault, and the
 * later steps are then skipped. Board gives the distance readings that all of this leans on, and
 * Settle brings points to a chosen height above the surface. RibbonSkin and RollPath need a ribbon
 * that came through without a fault.
 */
#include "leveltool/tapes/Ribbon.h"

#include <algorithm>

namespace peelbox::leveltool {
namespace {

constexpr float LongestStride = 0.07f;
constexpr float ShortestStride = 0.003f;
// Also ends a walk that makes no headway, as the length is reduced by the distance really covered.
constexpr size_t MostStations = 400;
/// Radians: the most that one stride may turn, and the sharpest inner corner that a tape can be pressed into.
constexpr float StrideTurn = 0.4f;
constexpr float SharpestTuck = 1.95f;
/// How far a tape's edge may bend away from its middle to stay on the board.
constexpr float MostSag = 0.075f;
/// The stretch at each end that must not turn a corner.
constexpr float Tab = 0.2f;
constexpr float ToothLength = 0.075f;

/// A point on a tape's centre line.
struct Station {
    Spot spot;
    Vec3 heading;
};

// Turns the heading along with the surface, without twisting it about the normal. Heading (1,0,0)
// on a top face with normal (0,1,0), going over to a side with normal (1,0,0), becomes (0,-1,0),
// straight down. The divisor nears zero for opposite normals, but Walk stops at turns above
// SharpestTuck, which keeps it over 0.6.
Vec3 Carry(Vec3 heading, Vec3 fromNormal, Vec3 toNormal) {
    const Vec3 halfway = fromNormal + toNormal;
    const Vec3 carried = heading - halfway * (glm::dot(heading, toNormal) / (1 + glm::dot(fromNormal, toNormal)));
    return UnitOr(Flatten(carried, toNormal), heading);
}

/// The stations after `at`, or too few of them with the ribbon's fault set.
std::vector<Station> Walk(const Board& board, Station at, float length, Ribbon& ribbon) {
    std::vector<Station> stations;
    for (float stride = LongestStride; length > ShortestStride;) {
        // Doubling lets the stride recover after a corner, and the remaining length keeps the walk
        // from overshooting its end.
        stride = std::min({stride * 2, LongestStride, length});
        Reading ahead = board.Read(at.spot.point + at.heading * stride);
        // Halves the stride until the surface ahead turns little and the point is at the right
        // height. At a hard fold neither may come true, so the smallest stride is taken as it is
        // and the whole turn is judged below.
        while (stride > ShortestStride &&
               (Radians(at.spot.normal, ahead.normal) > StrideTurn || std::abs(ahead.distance - BaseLift) > 0.01f)) {
            stride /= 2;
            ahead = board.Read(at.spot.point + at.heading * stride);
        }
        const float turn = Radians(at.spot.normal, ahead.normal);
        if (turn > SharpestTuck || stations.size() > MostStations) {
            ribbon.fault = "runs into a gap too narrow for it";
            break;
        }
        (glm::dot(ahead.normal, at.heading) > 0 ? ribbon.wrap : ribbon.tuck) += turn;
        // The first clear turn made in a short stride is a real edge rather than a gentle curve.
        // The cross product of the two normals runs along its crease.
        if (!ribbon.edge && turn > 0.15f && stride < LongestStride / 3)
            ribbon.edge = glm::normalize(glm::cross(at.spot.normal, ahead.normal));

        const Vec3 point = board.Settle(at.spot.point + at.heading * stride, BaseLift).point;
        length -= glm::distance(point, at.spot.point);
        at = {{point, ahead.normal}, Carry(at.heading, at.spot.normal, ahead.normal)};
        stations.push_back(at);
    }
    return stations;
}

std::vector<Row> CentreLine(const Board& board, Vec3 middle, Vec3 heading, float length, Ribbon& ribbon) {
    // Settle does not promise to arrive, so the height is read again below.
    const Spot spot = board.Settle(middle, BaseLift);
    heading = UnitOr(Flatten(heading, spot.normal), Vec3());
    if (glm::distance(spot.point, middle) > 0.25f || std::abs(board.Read(spot.point).distance - BaseLift) > 0.01f)
        ribbon.fault = "has its middle away from the board";
    else if (heading == Vec3())
        ribbon.fault = "points straight into the board";
    if (!ribbon.fault.empty())
        return {};

    // The first half is walked backwards from the middle, then reversed with its headings flipped,
    // so that the rows run one way. This keeps the given point in the middle however the surface
    // bends.
    std::vector<Station> stations = Walk(board, {spot, -heading}, length / 2, ribbon);
    std::ranges::reverse(stations);
    for (Station& station : stations)
        station.heading = -station.heading;
    stations.push_back({spot, heading});
    std::ranges::copy(Walk(board, {spot, heading}, length / 2, ribbon), std::back_inserter(stations));

    std::vector<Row> rows;
    for (const Station& station : stations) {
        Row row{{}, station.heading};
        // Until Spread moves them, the rails share the centre spot, so that Middle already works.
        row.rails.fill(station.spot);
        if (!rows.empty())
            row.along = rows.back().along + glm::distance(rows.back().Middle().point, station.spot.point);
        rows.push_back(row);
    }
    return rows;
}

/// Radians that the centre line turns between two arc lengths.
float TurnBetween(const std::vector<Row>& rows, float from, float to) {
    float turn = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].along > from && rows[i - 1].along < to)
            turn += Radians(rows[i - 1].Middle().normal, rows[i].Middle().normal);
    }
    return turn;
}

/// Moves the rails out from the middle and down onto the board. False if there is none under them.
bool Spread(const Board& board, Row& row, float width, bool isAtCorner) {
    // Copied, since the row is written to while the others are placed from it.
    const Spot middle = row.Middle();
    const Vec3 right = glm::cross(middle.normal, row.heading);
    for (const size_t rail : {0U, 4U, 1U, 3U}) {
        // For a width of 0.4, rails 0, 1, 3 and 4 go to -0.2, -0.1, 0.1 and 0.2 from the middle.
        const Vec3 flat = middle.point + right * width * (static_cast<float>(rail) / (Row::Rails - 1) - 0.5f);
        const Spot spot = board.Settle(flat, BaseLift);
        // Allows about 37 degrees. At a corner an edge point may settle on the neighbouring face,
        // so there the test is waived and the middle's normal used.
        const bool isAligned = glm::dot(spot.normal, middle.normal) > 0.8f;
        if (glm::distance(spot.point, flat) > MostSag || (!isAligned && !isAtCorner))
            return false;
        row.rails[rail] = {spot.point, isAtCorner ? middle.normal : spot.normal};
    }
    return true;
}

/// The indices of the points that cannot be left out; `error` tells how badly one is missed between two others.
template <class Error>
std::vector<size_t> Thin(size_t count, const Error& error) {
    // Goes forward from the last kept point, and once a skipped one is off by more than 1 keeps
    // the point before the current end. If five points first fail at end 3, the result is 0, 2, 4.
    // Needs at least two points, as the first and last are kept without a test.
    std::vector<size_t> kept{0};
    for (size_t end = 2; end < count; ++end) {
        for (size_t skipped = kept.back() + 1; skipped < end; ++skipped) {
            if (error(kept.back(), skipped, end) > 1) {
                kept.push_back(end - 1);
                break;
            }
        }
    }
    kept.push_back(count - 1);
    return kept;
}

std::vector<Row> FewRows(const std::vector<Row>& rows) {
    // In units of what is allowed: a rail point 0.007 off its segment gives 2 and forces a row to
    // be kept. The normal has a limit of its own, because shading shows a bend before the shape
    // does.
    const auto error = [&](size_t first, size_t skipped, size_t last) {
        const float share =
            (rows[skipped].along - rows[first].along) / std::max(rows[last].along - rows[first].along, 1e-6f);
        const Vec3 normal = glm::mix(rows[first].Middle().normal, rows[last].Middle().normal, share);
        float worst = glm::distance(normal, rows[skipped].Middle().normal) / 0.15f;
        for (size_t rail = 0; rail < Row::Rails; rail += 2) {
            const auto point = [&](size_t row) { return rows[row].rails[rail].point; };
            worst = std::max(worst, DistanceToSegment(point(skipped), point(first), point(last)) / 0.0035f);
        }
        return worst;
    };
    std::vector<Row> few;
    for (const size_t index : Thin(rows.size(), error))
        few.push_back(rows[index]);
    return few;
}

bool Sinks(const Board& board, const std::vector<Row>& rows) {
    for (size_t row = 1; row < rows.size(); ++row) {
        // Half steps across: even numbers are the rails themselves, odd ones the points midway
        // between two. Each pair of rows is thus tested at nine places across and three along.
        for (size_t rail = 0; rail < 2 * Row::Rails - 1; ++rail) {
            const auto across = [&](const Row& line) {
                return (line.rails[rail / 2].point + line.rails[(rail + 1) / 2].point) * 0.5f;
            };
            // Thinned rows are joined by flat pieces, which can cut through an edge even when both
            // rows lie well.
            for (const float share : {0.15f, 0.5f, 0.85f}) {
                if (board.IsWithin(glm::mix(across(rows[row - 1]), across(rows[row]), share), 0.006f))
                    return true;
            }
        }
    }
    return false;
}

std::string_view Press(const Board& board, std::vector<Row> rows, Ribbon& ribbon) {
    const float length = rows.back().along;
    // Two tabs and at least as much again between them, 0.6 in all.
    if (length < 3 * Tab)
        return "is too short";
    if (std::max(TurnBetween(rows, 0, Tab), TurnBetween(rows, length - Tab, length)) > 0.6f)
        return "ends on an edge";
    for (Row& row : rows) {
        // A tenth of a unit around the row, so that rows just before and after a fold are treated
        // as part of it.
        const bool isAtCorner = TurnBetween(rows, row.along - 0.05f, row.along + 0.05f) > 0.45f;
        if (!Spread(board, row, ribbon.width, isAtCorner))
            return "has an edge in the air or against another face";
        // Probes are spaced more than 0.05 apart so that the small strides at corners do not
        // outweigh flat stretches. The last row is added whatever its distance, so that the end is
        // covered.
        if (ribbon.probes.empty() || row.along - ribbon.probes.back().along > 0.05f || &row == &rows.back())
            ribbon.probes.push_back(row);
        for (const Spot& spot : row.rails)
            ribbon.bounds.Add(spot.point);
    }
    // Only the drawn rows are thinned; the probes and bounds come from the full set.
    ribbon.rows = FewRows(rows);
    return Sinks(board, ribbon.rows) ? "sinks into the board; it should cross edges squarely" : "";
}

std::vector<Vertex> Vertices(const Board& board, const Ribbon& ribbon, const Row& row, int layer) {
    const float raise = LayerStep * static_cast<float>(layer);
    std::vector<Vertex> vertices;
    for (const Spot& spot : row.rails) {
        const float across = static_cast<float>(vertices.size()) / (Row::Rails - 1);
        // Lifting along the normal can bring a point too near another face in a corner, so it is
        // settled again at the raised height. Texture runs in tape widths along the length, which
        // keeps its proportions on tapes of any length.
        vertices.push_back({board.Settle(spot.point + spot.normal * raise, BaseLift + raise).point,
                            spot.normal,
                            Vec3(1),
                            {row.along / ribbon.width, across},
                            row.along / ribbon.Length()});
    }
    return vertices;
}

/// Draws the end row back towards its neighbour, and fills the space with uneven teeth.
void Tear(Surface& skin, std::vector<Vertex>& end, const std::vector<Vertex>& inner, size_t variety) {
    constexpr std::array Shortfall{0.0f, 0.35f, 0.0f, 0.2f};
    // The old end positions become the tips of the teeth, so they are copied before the row is
    // moved.
    const std::vector<Vertex> tips = end;
    for (size_t rail = 0; rail < end.size(); ++rail) {
        const float span = std::max(glm::distance(tips[rail].position, inner[rail].position), 1e-6f);
        // With 0.3 to the neighbouring row, the end moves back by a quarter. The cap of 0.9 keeps
        // it from passing the neighbour where the rows are close.
        end[rail] = Mix(tips[rail], inner[rail], std::min(ToothLength / span, 0.9f));
    }
    for (size_t lane = 0; lane + 1 < end.size(); ++lane) {
        const Vertex root = Mix(end[lane], end[lane + 1], 0.5f);
        // A shortfall of 0.35 ends the tooth that share of the way back to its root; `variety`
        // shifts the pattern so that ends differ.
        const Vertex tip = Mix(Mix(tips[lane], tips[lane + 1], 0.5f), root, Shortfall[(lane + variety) % 4]);
        AddTriangle(skin, end[lane], end[lane + 1], tip);
    }
}

bool IsStraight(const std::vector<Vertex>& row) {
    return std::ranges::all_of(row, [&](const Vertex& vertex) {
        return DistanceToSegment(vertex.position, row.front().position, row.back().position) < 2e-5f;
    });
}

} // namespace

std::pair<size_t, Reading> Board::Nearest(Vec3 point) const {
    std::pair<size_t, Reading> nearest;
    for (size_t i = 0; i < _parts.size(); ++i) {
        // A part has to beat the nearest so far, so the search narrows as it goes and ties stay
        // with the earlier part. Inside a part the reach is zero, but another that the point is
        // deeper in can still win.
        const float reach = std::clamp(nearest.second.distance, 0.0f, 2 * RollRadius);
        if (DistanceTo(_parts[i].bounds, point) - Bevel > reach)
            continue;
        if (const Reading reading = _parts[i].Read(point, reach); reading.distance < nearest.second.distance)
            nearest = {i, reading};
    }
    return nearest;
}

Spot Board::Settle(Vec3 point, float lift) const {
    Spot spot{point, {0, 1, 0}};
    // Each step moves along the normal by the remaining error: at 0.05 with a lift of 0.01 it goes
    // 0.04 inwards. Near corners the nearest face can change after a step, hence the repeats. Far
    // from the board the point comes back unmoved with its normal up.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Reading reading = Read(spot.point);
        if (reading.distance > ModelRadius)
            break;
        spot = {spot.point - reading.normal * (reading.distance - lift), reading.normal};
        if (std::abs(reading.distance - lift) < 2e-4f)
            break;
    }
    return spot;
}

bool Board::IsWithin(Vec3 point, float clearance) const {
    return std::ranges::any_of(_parts, [&](const Part& part) {
        return DistanceTo(part.bounds, point) < clearance &&
               std::ranges::any_of(
                   part.solids,
                   [&](const Solid& solid) {
                       // The box test comes first, as it is cheaper than the exact distance.
                       return DistanceTo(solid.Box(), point) < clearance && solid.Distance(point) < clearance;
                   });
    });
}

Ribbon LayRibbon(const Board& board, Vec3 middle, Vec3 heading, float length, float width) {
    Ribbon ribbon;
    ribbon.width = width;
    std::vector<Row> rows = CentreLine(board, middle, heading, length, ribbon);
    if (ribbon.fault.empty())
        ribbon.fault = Press(board, std::move(rows), ribbon);
    return ribbon;
}

Surface RibbonSkin(const Board& board, const Ribbon& ribbon, int layer) {
    std::vector<std::vector<Vertex>> rows;
    rows.reserve(ribbon.rows.size());
    for (const Row& row : ribbon.rows)
        rows.push_back(Vertices(board, ribbon, row, layer));
    Surface skin;
    const size_t variety = ribbon.probes.size();
    // The ends are torn before the bands are built, because this moves the end rows that the bands
    // join on to. The rows next to them are read, so there must be at least two.
    Tear(skin, rows.front(), rows[1], variety);
    Tear(skin, rows.back(), rows[rows.size() - 2], variety + 1);
    for (size_t i = 1; i < rows.size(); ++i) {
        // Where both rows are straight across, one quad replaces the band. The end bands stay
        // whole, since the teeth meet them at every rail.
        if (i > 1 && i + 1 < rows.size() && IsStraight(rows[i - 1]) && IsStraight(rows[i]))
            AddQuad(skin, rows[i - 1].front(), rows[i - 1].back(), rows[i].back(), rows[i].front());
        else
            AddBand(skin, rows[i - 1], rows[i]);
    }
    return skin;
}

std::vector<Waypoint> RollPath(const Board& board, const Ribbon& ribbon, int layer) {
    const float raise = RollRadius + LayerStep * static_cast<float>(layer);
    std::vector<Waypoint> path;
    for (const Row& row : ribbon.rows) {
        const Vec3 above = row.Middle().point + row.Middle().normal * raise;
        // In an inner corner the roll touches both faces before it gets to the fold.
        const Vec3 clear = board.Settle(above, BaseLift + raise).point;
        const bool isEnd = path.empty() || &row == &ribbon.rows.back();
        // A larger shift means that the point settled somewhere else, so the plain one is kept.
        // The ends stay right above the tape's own ends.
        const bool isPushed = !isEnd && glm::distance(clear, above) < 1.2f * RollRadius;
        path.push_back({isPushed ? clear : above, row.Middle().normal, row.heading});
    }
    // The roll may stray 0.05 from its full path, far more than the tape's rows may, so fewer
    // points are needed.
    const auto error = [&](size_t first, size_t skipped, size_t last) {
        return DistanceToSegment(path[skipped].position, path[first].position, path[last].position) / 0.05f;
    };
    std::vector<Waypoint> few;
    for (const size_t index : Thin(path.size(), error))
        few.push_back(path[index]);
    return few;
}

} // namespace peelbox::leveltool

/*
 * Builds a level from its source by laying the tapes on the model, then working out which tapes
 * and parts hold up which others. BuildLevel sorts the tapes by stage first, because the relations
 * are stored as indices into that sorted list and read a later index as lying on top. Part
 * relations need the tapes' holds, and blockers need the part relations, so its steps cannot
 * change places. Progress then answers from these lists what is held, standing or free as tapes
 * are peeled, and the lesson functions choose from its opening state.
 */
#include "leveltool/tapes/Level.h"

#include "engine/core/Lists.h"

#include <fmt/format.h>

#include <algorithm>

namespace peelbox::leveltool {
namespace {

// The tape is laid on the parts before its stage; without a `before` it goes on the finished
// model. A faulty tape returns early with empty holds and cover, so it keeps no part standing and
// nothing blocks it.
Tape Lay(const Model& model, const TapeSource& source, float width) {
    Tape tape;
    tape.name = source.name;
    tape.colour = source.colour;
    try {
        tape.stage = source.before.empty() ? model.parts.size() : model.IndexOf(source.before);
    } catch (const LevelError& error) {
        throw LevelError(fmt::format("tape {}: {}", tape.name, error.what()));
    }
    const Board board(model, tape.stage);
    tape.ribbon = LayRibbon(board, model.FromSource(source.middle), source.heading, source.length * model.scale, width);
    if (!tape.ribbon.fault.empty())
        return tape;
    const std::vector<Hold> holds = FindHolds(board, tape.ribbon);
    if (HangsInAir(model, tape.ribbon, holds)) {
        tape.ribbon.fault = "hangs in the air";
        return tape;
    }
    for (const Hold& hold : holds)
        tape.holds.push_back(hold.part);
    tape.cover = FindCover(model, tape.stage, tape.ribbon);
    return tape;
}

// Tapes must already be in laying order. The outer loop finishes one tape before going on to the
// next, so the layers read from lower tapes are final: a tape that crosses one at layer 0 and one
// at layer 1 gets layer 2.
void RelateTapes(std::vector<Tape>& tapes) {
    for (size_t upper = 0; upper < tapes.size(); ++upper) {
        for (size_t lower = 0; lower < upper; ++lower) {
            if (!tapes[upper].ribbon.fault.empty() || !tapes[lower].ribbon.fault.empty())
                continue;
            const Meeting meeting = Meet(tapes[upper].ribbon, tapes[lower].ribbon, 0);
            if (meeting == Meeting::Grazing)
                tapes[upper].grazed.push_back(lower);
            if (meeting != Meeting::Crossing)
                continue;
            tapes[upper].below.push_back(lower);
            tapes[lower].above.push_back(upper);
            tapes[upper].layer = std::max(tapes[upper].layer, tapes[lower].layer + 1);
        }
    }
}

/// A part lies over the earlier part that carries it. When the game picks tray colours it counts the upper part's tapes
/// against every tape of the carrier, free or not, and would ask for colours that cannot be had. So the pair is left
/// out where the upper part has many tapes, or where they keep the carrier standing anyway.
void RelateParts(Level& level) {
    constexpr int MostTapesOnTop = 2;
    const std::vector<Part>& parts = level.model.parts;
    level.partsOver.resize(parts.size());
    for (size_t part = 1; part < parts.size(); ++part) {
        const auto holdsIt = [&](const Tape& tape) { return engine::Contains(tape.holds, part); };
        if (std::ranges::count_if(level.tapes, holdsIt) > MostTapesOnTop)
            continue;
        // Cutting the list to the earlier parts gives the carrier a lower index than the part on
        // it. StandingParts relies on that.
        std::vector<float> contacts = Contacts(level.model, part);
        contacts.resize(part);
        const auto carrier = static_cast<size_t>(std::ranges::max_element(contacts) - contacts.begin());
        // Some tape must hold the part without holding its carrier, or the carrier could not go
        // bare while the part is still held. A part without tapes fails this too.
        const bool canOutlast = std::ranges::any_of(
            level.tapes, [&](const Tape& tape) { return holdsIt(tape) && !engine::Contains(tape.holds, carrier); });
        // The part's underside has to be above the carrier's middle, so one that is fixed to its
        // side or hangs below does not count.
        const bool restsOnIt = parts[part].bounds.min.y > parts[carrier].bounds.Center().y;
        if (contacts[carrier] > 0 && parts[carrier].family != parts[part].family && restsOnIt && canOutlast)
            level.partsOver[carrier].push_back(part);
    }
}

/// A bare part stops blocking at once, although it may stand on until those over it fall; so they block too.
std::vector<size_t> Blockers(const Level& level, const Tape& tape) {
    std::vector<size_t> blockers = tape.cover.parts;
    // The list grows while it is walked, hence the index instead of an iterator. With 5 over 2 and
    // 7 over 5, a cover of 2 becomes 2, 5, 7. Skipping known parts makes the walk end.
    for (size_t i = 0; i < blockers.size(); ++i) {
        for (const size_t over : level.partsOver[blockers[i]]) {
            if (!engine::Contains(blockers, over))
                blockers.push_back(over);
        }
    }
    return blockers;
}

/// A place inside a part that no earlier part or tape comes into. Early parts fall late, so the first with room wins.
GiftPlace FindGiftPlace(const Level& level) {
    constexpr float AmpleRadius = 0.5f;
    GiftPlace best;
    for (const Part& host : level.model.parts) {
        const Vec3 centre = host.solids.front().Box().Center();
        // Distances are negative inside a part, so this is the depth of the centre. Earlier parts
        // can only shrink it: 0.6 deep with a neighbour 0.4 away gives 0.4, and the search goes
        // on.
        float radius = -host.Read(centre, Far).distance;
        for (const Part& earlier : std::span(level.model.parts.data(), &host))
            radius = std::min(radius, earlier.Read(centre, Far).distance);
        if (radius > best.radius)
            best = {centre, radius};
        if (best.radius >= AmpleRadius)
            break;
    }
    return best;
}

bool FacesPlayer(const Level& level, const Spot& spot) {
    // A vector on the left is turned by the inverse, which brings the direction to the player into
    // the model's own space.
    const Vec3 toPlayer = Vec3(0, 0, -1) * level.StartRotation();
    // 0.3 lets a spot lean up to about 72 degrees away. The ray starts a bevel above the surface
    // so that it does not hit the part the spot is on.
    return glm::dot(spot.normal, toPlayer) > 0.3f && std::ranges::none_of(level.model.parts, [&](const Part& part) {
               return part.IsHit(spot.point + spot.normal * Bevel, toPlayer);
           });
}

} // namespace

Basis Level::StartRotation() const {
    return Turned({-source.view.x, 0, 0}) * Turned({0, source.view.y, 0});
}

float TapeWidth(const LevelSource& source) {
    const int count = source.taping.count > 0 ? source.taping.count : static_cast<int>(source.tapes.size());
    // Up to 12 tapes come out at 0.52, 50 at about 0.38, and 128 or more at 0.31. A width given in
    // the source is used unclamped.
    return source.tapeWidth.value_or(std::clamp(0.9f * std::pow(static_cast<float>(count), -0.22f), 0.31f, 0.52f));
}

Level BuildLevel(const LevelSource& source) {
    Level level;
    level.source = source;
    level.model = BuildModel(source);
    for (const TapeSource& tape : source.tapes)
        level.tapes.push_back(Lay(level.model, tape, TapeWidth(source)));
    // Stable, so tapes of the same stage keep the source's order, which decides which lies on top.
    std::ranges::stable_sort(level.tapes, {}, &Tape::stage);
    RelateTapes(level.tapes);
    RelateParts(level);
    for (Tape& tape : level.tapes)
        tape.blockers = Blockers(level, tape);
    if (source.hasGift)
        level.gift = FindGiftPlace(level);
    return level;
}

std::vector<bool> Progress::HeldParts() const {
    std::vector<bool> isHeld(_level->model.parts.size());
    for (size_t tape = 0; tape < _isPeeled.size(); ++tape) {
        for (const size_t part : _level->tapes[tape].holds)
            isHeld[part] = isHeld[part] || !_isPeeled[tape];
    }
    return isHeld;
}

std::vector<bool> Progress::StandingParts() const {
    std::vector<bool> stands = HeldParts();
    // Parts over another have higher indices, so going down settles them first and one pass
    // carries a hold through a whole pile.
    for (size_t part = stands.size(); part-- > 0;) {
        for (const size_t over : _level->partsOver[part])
            stands[part] = stands[part] || stands[over];
    }
    return stands;
}

std::vector<size_t> Progress::FreeTapes() const {
    const std::vector<bool> isHeld = HeldParts();
    std::vector<size_t> free;
    for (size_t i = 0; i < _isPeeled.size(); ++i) {
        const Tape& tape = _level->tapes[i];
        // Held parts are enough here, since a tape's blockers already include what the covering
        // parts wait for.
        if (!_isPeeled[i] && std::ranges::all_of(tape.above, [&](size_t upper) { return _isPeeled[upper]; }) &&
            std::ranges::none_of(tape.blockers, [&](size_t part) { return isHeld[part]; }))
            free.push_back(i);
    }
    return free;
}

std::vector<size_t> LessonTapes(const Level& level) {
    if (level.tapes.empty())
        return {};
    // Of the colours that cost nothing, the first tray takes the lowest.
    const int colour = std::ranges::min_element(level.tapes, {}, &Tape::colour)->colour;
    std::vector<size_t> lesson;
    for (const size_t index : Progress(level).FreeTapes()) {
        const Tape& tape = level.tapes[index];
        // Peeling the tape must not bare a part that would then have to wait for another on top of
        // it.
        const bool costsNothing =
            std::ranges::all_of(tape.holds, [&](size_t part) { return level.partsOver[part].empty(); });
        if (lesson.size() < 3 && tape.colour == colour && tape.ribbon.fault.empty() && costsNothing &&
            FacesPlayer(level, tape.ribbon.Middle()))
            lesson.push_back(index);
    }
    return lesson;
}

std::vector<Vec3> LessonPoints(const Level& level) {
    std::vector<Vec3> points;
    for (const size_t tape : LessonTapes(level))
        points.push_back(level.tapes[tape].ribbon.Middle().point);
    const Part& part = level.model.parts[level.model.IndexOf(LessonPart)];
    std::vector<Spot> spots = part.Spots(0.02f);
    // Nearness is measured to a tape's bounding box, so a spot beside a slanting tape may be
    // dropped although it is bare.
    std::erase_if(spots, [&](const Spot& spot) {
        const auto isNear = [&](const Tape& tape) { return DistanceTo(tape.ribbon.bounds, spot.point) < 0.25f; };
        return !FacesPlayer(level, spot) || std::ranges::any_of(level.tapes, isNear);
    });
    const auto fromMiddle = [&](const Spot& spot) { return glm::distance(spot.point, part.bounds.Center()); };
    if (!spots.empty())
        points.push_back(std::ranges::min(spots, {}, fromMiddle).point);
    return points;
}

} // namespace peelbox::leveltool

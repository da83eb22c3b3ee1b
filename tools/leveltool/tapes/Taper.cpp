/*
 * Chooses the tapes for a whole level by repeated random search. TapeModel builds the model, has a
 * Taper give the parts their first tapes, and then fills up to the count asked for; if parts stay
 * bare, it joins them to neighbours and starts again with a new model. Each tape is the best of
 * several candidates from the Scout that pass Examine, ranked by Merit. A laid tape is not moved
 * or taken back, so early choices limit later ones, and a Wish made before each tape steers the
 * shares of hidden and crossing ones.
 */
#include "leveltool/tapes/Taper.h"

#include "leveltool/tapes/Scout.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace peelbox::leveltool {
namespace {

/// The least gap between tapes that do not cross.
constexpr float Margin = 0.07f;
// Lay stops after this many fits and takes the best.
constexpr int ChoicesPerTape = 24;
/// After this many tries for one tape any fit will do, and short tapes are tried; after the most, there is no room.
constexpr int EasyTries = 600;
constexpr int MostTries = 6000;
// A part that finds no fit within this limit is left bare for now, and may be joined to another.
constexpr int MostTriesOnOnePart = 1500;

/// How tapes wait for one another, if in each round all the free ones are peeled.
struct Stack {
    /// The most tapes that lie across one another above the lowest.
    int highestLayer = 0;
    // The longest wait of any tape; 0 if all are free at the start.
    int rounds = 0;
    /// The rounds that each tape waits, summed over all but the newest.
    int waiting = 0;
    int newestWaits = 0;
};

/// A candidate that also fits among the tapes laid so far.
struct Fit {
    Candidate tape;
    /// The laid tapes that it crosses.
    std::vector<size_t> crossed;
    // The tape stays out of reach until these have fallen.
    std::vector<size_t> coveringParts;
    bool isHidden = false;
    /// Of the laid tapes with this one.
    Stack stack;
    float merit = 0;
};

/// What the next tape should be like, for the level as a whole to come out as asked.
struct Wish {
    // Set while parts get their first tapes. The other two wishes then stay false, so Merit
    // favours open tapes that cross nothing.
    std::optional<size_t> part;
    bool isHidden = false;
    bool isCrossing = false;
};

// One attempt at taping one model, which must outlive it. HoldEveryPart goes before Fill, which
// counts the tapes already laid.
class Taper {
public:
    Taper(const LevelSource& source, const Model& model);

    /// Gives each part a tape, the smallest parts first, and returns those that have no room for one.
    std::vector<size_t> HoldEveryPart();
    void Fill();
    std::vector<TapeSource> Tapes() const;

private:
    Wish NextWish() const;
    bool Lay(const Wish& wish);
    std::vector<const Site*> SitesFor(const Wish& wish, bool isAtSeam) const;
    std::optional<Fit> Examine(Candidate candidate, const Wish& wish) const;
    float Merit(const Fit& fit, const Wish& wish) const;
    Stack StackWith(const Fit& fit) const;

    const Model& _model;
    TapingSource _taping;
    // Declared before _scout, which is built with a reference to it.
    engine::Random _random;
    Scout _scout;
    // In the order of laying. Fit::crossed holds indices into this list, so it may only grow at
    // the end.
    std::vector<Fit> _laid;
    // A tape that spans two parts counts once for each.
    std::vector<int> _tapesOnPart;
};

bool Holds(const Candidate& tape, size_t part) {
    return std::ranges::find(tape.holds, part, &Hold::part) != tape.holds.end();
}

// Needs at least one tape, with the newest last, and each `crossed` index must be a place in the
// same list. Where two tapes cross, the later stage lies on top, and at equal stages the newer one
// does.
Stack MeasureStack(const std::vector<const Fit*>& tapes, size_t partCount) {
    std::vector<std::vector<size_t>> above(tapes.size());
    for (size_t newer = 0; newer < tapes.size(); ++newer) {
        for (const size_t older : tapes[newer]->crossed) {
            const bool isOver = tapes[newer]->tape.stage >= tapes[older]->tape.stage;
            above[isOver ? older : newer].push_back(isOver ? newer : older);
        }
    }
    std::vector<size_t> outsideIn(tapes.size());
    std::iota(outsideIn.begin(), outsideIn.end(), size_t{0});
    // Whatever lies above a tape has a later stage, or the same stage and a higher index, so this
    // descending order finishes it first. The same holds for covering parts: what holds part 5 was
    // laid at stage 6 or later, ahead of a tape of stage 4 or 5 beneath it.
    std::ranges::sort(outsideIn, std::greater(), [&](size_t tape) { return std::pair(tapes[tape]->tape.stage, tape); });

    std::vector<int> piles(tapes.size());
    std::vector<int> waits(tapes.size());
    std::vector<int> fallsAfter(partCount);
    for (const size_t tape : outsideIn) {
        for (const size_t upper : above[tape]) {
            piles[tape] = std::max(piles[tape], piles[upper] + 1);
            waits[tape] = std::max(waits[tape], waits[upper] + 1);
        }
        for (const size_t part : tapes[tape]->coveringParts)
            waits[tape] = std::max(waits[tape], fallsAfter[part]);
        // A part falls one round after the last of its tapes comes free: with waits of 0 and 2 it
        // falls after 3.
        for (const Hold& hold : tapes[tape]->tape.holds)
            fallsAfter[hold.part] = std::max(fallsAfter[hold.part], waits[tape] + 1);
    }
    return {std::ranges::max(piles), std::ranges::max(waits), std::reduce(waits.begin(), waits.end() - 1),
            waits.back()};
}

Taper::Taper(const LevelSource& source, const Model& model)
    : _model(model),
      _taping(source.taping),
      _random(source.taping.seed),
      _scout(model, TapeWidth(source), _random),
      _tapesOnPart(model.parts.size()) {}

std::vector<size_t> Taper::HoldEveryPart() {
    std::vector<size_t> order(_model.parts.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Smallest by the diagonal of the bounds; equal parts keep the model's order.
    std::ranges::stable_sort(order, {}, [&](size_t part) { return glm::length(_model.parts[part].bounds.Size()); });
    std::vector<size_t> bare;
    for (const size_t part : order) {
        if (_tapesOnPart[part] == 0 && !Lay({.part = part}))
            bare.push_back(part);
    }
    // A part that failed in its own turn may since have been held by a tape laid for a larger one.
    std::erase_if(bare, [&](size_t part) { return _tapesOnPart[part] > 0; });
    return bare;
}

void Taper::Fill() {
    // Holding the parts may already use up the count: 20 laid of 18 asked for is an error, while
    // exactly 18 skips the loop below.
    if (std::ssize(_laid) > _taping.count)
        throw LevelError(fmt::format("it takes {} tapes just to hold every part", _laid.size()));
    while (std::ssize(_laid) < _taping.count) {
        if (!Lay(NextWish())) {
            throw LevelError(
                fmt::format("there is room for only {} of {} tapes; split parts, or put parts inside others",
                            _laid.size(), _taping.count));
        }
    }
}

std::vector<TapeSource> Taper::Tapes() const {
    std::vector<Fit> sorted = _laid;
    // The stable sort keeps the laying order within a stage, which MeasureStack relies on to tell
    // which tape is on top. Names are given afterwards and count from 1.
    std::ranges::stable_sort(sorted, {}, [](const Fit& fit) { return fit.tape.stage; });
    std::vector<TapeSource> tapes;
    for (const Fit& fit : sorted) {
        tapes.push_back(fit.tape.source);
        tapes.back().name = fmt::format("Tape_{}", tapes.size());
    }
    return tapes;
}

Wish Taper::NextWish() const {
    // Without a set share, 15 tapes or fewer ask for none hidden, 45 ask for 0.15, and from 99 on
    // it stays at 0.42.
    const float hidden = _taping.hidden.value_or(std::clamp(static_cast<float>(_taping.count - 15) / 200, 0.0f, 0.42f));
    const auto share = [&](auto test) {
        // The next tape is counted in the total as if it did not qualify, which also avoids
        // dividing by zero at the start. With 9 laid and 3 crossing, 0.3 is below 0.35 and a
        // crossing is wished for; with 4 it is not.
        return static_cast<float>(std::ranges::count_if(_laid, test)) / static_cast<float>(_laid.size() + 1);
    };
    return {.part = {},
            .isHidden = share([](const Fit& fit) { return fit.isHidden; }) < hidden,
            .isCrossing = share([](const Fit& fit) { return !fit.crossed.empty(); }) < _taping.crossed.value_or(0.35f)};
}

bool Taper::Lay(const Wish& wish) {
    const std::vector<const Site*> sites = SitesFor(wish, false);
    const std::vector<const Site*> seams = SitesFor(wish, true);
    std::optional<Fit> best;
    int choices = 0;
    // The limit is read anew on each try, so a first fit at try 900 ends the search at once, as
    // 600 has already passed.
    for (int tries = 0; tries < (best ? EasyTries : wish.part ? MostTriesOnOnePart : MostTries); ++tries) {
        const bool isCramped = tries > EasyTries / 2 && _random.Value() < 0.7f;
        std::optional<Candidate> candidate;
        if (wish.isCrossing && !_laid.empty() && _random.Value() < 0.4f)
            candidate = _scout.TryAcross(_random.Pick(_laid).tape, isCramped);
        else if (!wish.part && (sites.empty() || tries > EasyTries))
            candidate = _scout.TryAt(_random.Pick(_scout.Sites()), isCramped);
        else if (!sites.empty())
            candidate =
                _scout.TryAt(*_random.Pick(!seams.empty() && _random.Value() < 0.75f ? seams : sites), isCramped);

        std::optional<Fit> fit = candidate ? Examine(std::move(*candidate), wish) : std::nullopt;
        if (!fit)
            continue;
        if (!best || fit->merit > best->merit)
            best = std::move(fit);
        if (++choices == ChoicesPerTape)
            break;
    }
    if (!best)
        return false;
    // The holds are counted before best is moved away.
    for (const Hold& hold : best->tape.holds)
        ++_tapesOnPart[hold.part];
    _laid.push_back(std::move(*best));
    return true;
}

// The pointers stay valid because the scout adds sites only in its constructor.
std::vector<const Site*> Taper::SitesFor(const Wish& wish, bool isAtSeam) const {
    std::vector<const Site*> sites;
    for (const Site& site : _scout.Sites()) {
        if ((wish.part ? site.part == *wish.part : site.isOpen != wish.isHidden) && (site.seam || !isAtSeam))
            sites.push_back(&site);
    }
    return sites;
}

std::optional<Fit> Taper::Examine(Candidate candidate, const Wish& wish) const {
    if (wish.part && !Holds(candidate, *wish.part))
        return std::nullopt;
    Fit fit{std::move(candidate), {}};
    for (size_t other = 0; other < _laid.size(); ++other) {
        const Meeting meeting = Meet(fit.tape.ribbon, _laid[other].tape.ribbon, Margin);
        if (meeting == Meeting::Grazing)
            return std::nullopt;
        if (meeting == Meeting::Crossing)
            fit.crossed.push_back(other);
    }
    const Cover cover = FindCover(_model, fit.tape.stage, fit.tape.ribbon);
    if (cover.isNicked || cover.showsThrough || cover.seenWhenFree < 0.7f)
        return std::nullopt;
    if (HangsInAir(_model, fit.tape.ribbon, fit.tape.holds))
        return std::nullopt;
    fit.coveringParts = cover.parts;
    // StackWith reads the crossed tapes and covering parts, and Merit reads the stack and
    // isHidden, so these steps must keep their order.
    fit.stack = StackWith(fit);
    if (fit.stack.highestLayer > HighestLayer)
        return std::nullopt;
    fit.isHidden = cover.IsHidden();
    fit.merit = Merit(fit, wish);
    return fit;
}

float Taper::Merit(const Fit& fit, const Wish& wish) const {
    const Ribbon& ribbon = fit.tape.ribbon;
    // Distance counts only up to 1.6, so room adds at most 2.4. Crossed tapes are left out, as
    // they are close by nature.
    float room = 1.6f;
    for (size_t other = 0; other < _laid.size(); ++other) {
        if (_laid[other].isHidden == fit.isHidden && std::ranges::count(fit.crossed, other) == 0)
            room = std::min(room, glm::distance(ribbon.Middle().point, _laid[other].tape.ribbon.Middle().point));
    }
    float merit = 1.5f * room - 7 * _scout.ShareOnPrints(ribbon) - 0.35f * ribbon.tuck;
    merit += fit.tape.holds.size() > 1 ? 2.0f : 0;
    merit += ribbon.TurnsCorner() ? 0.8f : 0;
    merit += fit.isHidden == wish.isHidden ? 3.0f : 0;
    merit += fit.crossed.empty() != wish.isCrossing ? 2.0f : 0;
    // A hold on a bare part adds 0.8 and on one with three tapes 0.2, which spreads tapes over the
    // parts.
    for (const Hold& hold : fit.tape.holds)
        merit += 0.8f / static_cast<float>(1 + _tapesOnPart[hold.part]) - (hold.length < 0.3f ? 1.0f : 0);

    // A long chain of waiting leaves the player hunting for the one free tape, with no choice to make.
    const Stack before = _laid.empty() ? Stack() : _laid.back().stack;
    // The rounds that the new tape adds to the older ones, without its own wait. If they waited 5
    // + 1 before and 9 now, the delay is 3 and costs 0.9.
    const int delay = fit.stack.waiting - before.waiting - before.newestWaits;
    return merit - 2.5f * static_cast<float>(fit.stack.rounds - before.rounds) - 0.3f * static_cast<float>(delay);
}

Stack Taper::StackWith(const Fit& fit) const {
    std::vector<const Fit*> tapes;
    tapes.reserve(_laid.size() + 1);
    for (const Fit& laid : _laid)
        tapes.push_back(&laid);
    // The tried tape goes last, where MeasureStack takes it for the newest.
    tapes.push_back(&fit);
    return MeasureStack(tapes, _model.parts.size());
}

/// Joins each bare part to the part that it touches most, one that holds a tape if there is any.
void JoinToHosts(LevelSource& source, const Model& model, const std::vector<size_t>& bare) {
    const size_t joined = source.joins.size();
    for (const size_t part : bare) {
        std::vector<float> contacts = Contacts(model, part);
        // Bare parts, the part itself included, cannot be hosts. One that touches only bare parts
        // gets no join in this round.
        for (const size_t other : bare)
            contacts[other] = 0;
        const auto host = std::ranges::max_element(contacts);
        if (*host > 0)
            source.joins.push_back(
                {model.parts[part].name, model.parts[static_cast<size_t>(host - contacts.begin())].name});
    }
    // With no new join the next round would have nothing changed to work with, so the loop in
    // TapeModel would not end. The part named is the smallest bare one.
    if (source.joins.size() == joined) {
        throw LevelError(fmt::format("part {}: has no room for a tape, and touches no part that has",
                                     model.parts[bare.front()].name));
    }
}

} // namespace

LevelSource TapeModel(LevelSource source) {
    // Zero is a multiple of 3, so it needs its own test.
    if (source.taping.count == 0 || source.taping.count % 3 != 0)
        throw LevelError("the level needs a \"taping\" line with a count that is a multiple of 3");
    // Joins from an earlier taping are dropped once, before the loop; those added in it must last
    // from round to round.
    source.joins.clear();
    while (true) {
        // Model and Taper are made anew each round, because joins change the source; tapes from a
        // round that left parts bare are discarded.
        const Model model = BuildModel(source);
        Taper taper(source, model);
        const std::vector<size_t> bare = taper.HoldEveryPart();
        if (bare.empty()) {
            taper.Fill();
            source.tapes = taper.Tapes();
            return ColourTapes(source);
        }
        JoinToHosts(source, model, bare);
    }
}

} // namespace peelbox::leveltool

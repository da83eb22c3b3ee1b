/*
 * Tests a built level against the rules for shipping and collects a message for each breach. The
 * checks share the level, which they only read, and the list of problems, so one run can report
 * many faults at once. The cheap checks of facts, names, tapes and parts come first; the search
 * for a winning game runs only if they found nothing. Checks that need to peel tapes do so on a
 * Progress of their own, so none affects another.
 */
#include "leveltool/tapes/Checker.h"

#include "leveltool/source/Tints.h"
#include "leveltool/tapes/Difficulty.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace peelbox::leveltool {
namespace {

/// About 45 pixels of the virtual screen at the default zoom.
constexpr float NarrowestTape = 0.3f;
constexpr float LeastSeen = 0.4f;
constexpr float SmallestGift = 0.35f;
constexpr size_t MostWaypoints = 16;
// For the skins of the parts added together, not for each part.
constexpr size_t MostTriangles = 60000;
constexpr size_t FewestLessonTapes = 9;

class Checker {
public:
    explicit Checker(const Level& level) : _level(level) {}

    std::vector<std::string> Run();

private:
    template <class... Args>
    void Report(fmt::format_string<Args...> format, Args&&... args) {
        _problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void CheckFacts();
    void CheckNames();
    void CheckColours();
    void CheckTape(const Tape& tape);
    void CheckMirror(size_t index);
    void CheckParts();
    void CheckOnePiece();
    void CheckPeelable();
    void CheckLesson();
    void CheckWinnable();

    // Only a reference, so the level must outlive the checker.
    const Level& _level;
    std::vector<std::string> _problems;
};

std::vector<std::string> Checker::Run() {
    CheckFacts();
    CheckNames();
    CheckColours();
    for (size_t i = 0; i < _level.tapes.size(); ++i) {
        CheckTape(_level.tapes[i]);
        CheckMirror(i);
    }
    CheckParts();
    CheckOnePiece();
    CheckPeelable();
    if (_level.source.hasTutorial)
        CheckLesson();
    // The search takes the rest on trust.
    if (_problems.empty())
        CheckWinnable();
    return _problems;
}

// A level without a gift passes, as the radius is compared only if there is one. The limits of a
// stuck point are compared only at priority 0.
void Checker::CheckFacts() {
    if (_level.source.name.empty() || _level.source.topic.empty())
        Report("the level needs a name and a topic");
    if (TapeWidth(_level.source) < NarrowestTape)
        Report("tapes narrower than {} are too small for a finger", NarrowestTape);
    if (_level.gift && _level.gift->radius < SmallestGift)
        Report("no part is thick enough to hide the gift");
    for (const StuckPoint& point : _level.source.stuckPoints) {
        if (point.priority == 0 && point.minimum > point.maximum)
            Report("the stuck point at {} has its minimum above its maximum", point.progress);
    }
}

void Checker::CheckNames() {
    // Parts and tapes share this set, so a tape cannot have the name of a part either. The two
    // names put in first are refused to both.
    std::set<std::string> taken{"Tape_GlobalRoot", "Tutorial"};
    for (const Part& part : _level.model.parts) {
        // The lower-case copy serves the gift test alone, which finds "gift" anywhere in the name,
        // as in "BigGiftBox". The test for taken names keeps case apart, so "Lid" and "lid" can
        // both be used.
        std::string lower = part.name;
        std::ranges::transform(lower, lower.begin(),
                               [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        if (lower.find("gift") != std::string::npos)
            Report("part {}: the game would take it for the gift", part.name);
        if (part.name.find_first_of("/#.:@") != std::string::npos)
            Report("part {}: a name cannot hold any of / # . : @", part.name);
        if (!taken.insert(part.name).second)
            Report("part {}: the name is taken", part.name);
    }
    for (const Tape& tape : _level.tapes) {
        if (tape.name.find_first_of("/#.:@") != std::string::npos)
            Report("tape {}: a name cannot hold any of / # . : @", tape.name);
        if (!taken.insert(tape.name).second)
            Report("tape {}: the name is taken", tape.name);
    }
}

// Tapes are cleared in threes, so 7 of one colour would leave one over. A level without tapes
// fails the first test, with no colours counted.
void Checker::CheckColours() {
    std::map<int, int> counts;
    for (const Tape& tape : _level.tapes)
        ++counts[tape.colour];
    if (counts.size() < 2)
        Report("the level needs tapes of at least 2 colours");
    for (const auto& [colour, count] : counts) {
        if (count % 3 != 0)
            Report("there are {} {} tapes, which is not a multiple of 3", count, TapeColourWord(colour));
    }
}

void Checker::CheckTape(const Tape& tape) {
    // A ribbon with a fault gets that one message, and the checks below, which rely on its path
    // and cover, are left out.
    if (!tape.ribbon.fault.empty()) {
        Report("tape {}: {}", tape.name, tape.ribbon.fault);
        return;
    }
    for (const size_t other : tape.grazed)
        Report("tape {}: touches {} without going right across it", tape.name, _level.tapes[other].name);
    // Layers count from 0, so a tape on layer HighestLayer tops a pile of HighestLayer + 1, which
    // is still allowed.
    if (tape.layer > HighestLayer)
        Report("tape {}: tops a pile of more than {} tapes", tape.name, HighestLayer + 1);
    if (tape.cover.showsThrough)
        Report("tape {}: shows through {}, which is added after it", tape.name,
               _level.model.parts[*tape.cover.showsThrough].name);
    if (tape.cover.seenWhenFree < LeastSeen)
        Report("tape {}: cannot be seen from any side once it is free", tape.name);
    if (RollPath(_level.BoardOf(tape), tape.ribbon, tape.layer).size() > MostWaypoints)
        Report("tape {}: turns too many corners", tape.name);
}

// Compares counts, not just presence: if this tape lists another twice in `above`, the other must
// list this one twice in `below`. Run calls it for every tape, so each pair is compared in both
// directions.
void Checker::CheckMirror(size_t index) {
    const Tape& tape = _level.tapes[index];
    for (size_t other = 0; other < _level.tapes.size(); ++other) {
        if (std::ranges::count(tape.above, other) != std::ranges::count(_level.tapes[other].below, index))
            Report("tape {}: it and {} disagree on which lies over which", tape.name, _level.tapes[other].name);
    }
}

void Checker::CheckParts() {
    // Nothing is peeled from this fresh Progress, so it tells which parts are held at the start.
    const std::vector<bool> isHeld = Progress(_level).HeldParts();
    size_t triangles = 0;
    for (size_t part = 0; part < isHeld.size(); ++part) {
        if (!isHeld[part])
            Report("part {}: has no tape", _level.model.parts[part].name);
        triangles += _level.model.parts[part].Skin().size();
    }
    if (triangles > MostTriangles)
        Report("the parts have {} triangles, and {} is the limit", triangles, MostTriangles);
}

// Spreads out from part 0 through touching parts and reports those it does not reach. `reached` is
// both the result and the queue: the loop goes by index because the list grows meanwhile. If 0
// touches 1 and 1 touches 2, it grows from {0} to {0, 1} to {0, 1, 2}, so 2 counts as joined
// without touching 0.
void Checker::CheckOnePiece() {
    const size_t count = _level.model.parts.size();
    std::vector<std::vector<float>> contacts;
    contacts.reserve(count);
    for (size_t part = 0; part < count; ++part)
        contacts.push_back(Contacts(_level.model, part));
    std::vector<size_t> reached{0};
    const auto isReached = [&](size_t part) { return std::ranges::find(reached, part) != reached.end(); };
    for (size_t i = 0; i < reached.size(); ++i) {
        for (size_t part = 0; part < count; ++part) {
            // Adding both directions lets a contact count even if only one of the two parts
            // registers it.
            if (contacts[reached[i]][part] + contacts[part][reached[i]] > 0 && !isReached(part))
                reached.push_back(part);
        }
    }
    for (size_t part = 0; part < count; ++part) {
        if (!isReached(part))
            Report("part {}: floats apart from {}", _level.model.parts[part].name, _level.model.parts[0].name);
    }
}

// Peels everything that is free, round after round, until a round finds nothing. Colours and trays
// play no role here. What is left is locked for good, as when three tapes lie over one another in
// a circle.
void Checker::CheckPeelable() {
    Progress progress(_level);
    for (std::vector<size_t> free = progress.FreeTapes(); !free.empty(); free = progress.FreeTapes()) {
        for (const size_t tape : free)
            progress.Peel(tape);
    }
    for (size_t tape = 0; tape < _level.tapes.size(); ++tape) {
        if (!progress.IsPeeled(tape))
            Report("tape {}: never comes free", _level.tapes[tape].name);
    }
}

// Both ways of playing are tried, whatever `loops` says, since a win in one does not prove a win
// in the other.
void Checker::CheckWinnable() {
    if (!CanBeWon(_level, PlayedAs::Itself))
        Report("no way was found to win it with two trays and five slots");
    if (!CanBeWon(_level, PlayedAs::LoopLevel))
        Report("no way was found to win it as a loop level, which has no stuck points");
}

// Peels the lesson's tapes first, because the part it goes on to use must still be held
// afterwards. With fewer than three tapes the remaining checks still run on those found.
void Checker::CheckLesson() {
    const std::vector<size_t> lesson = LessonTapes(_level);
    if (lesson.size() < 3)
        Report("the tutorial needs three free tapes of the first tray's colour in view");
    if (_level.source.loops)
        Report("the tutorial's level must be marked \"once\"");
    if (_level.tapes.size() < FewestLessonTapes)
        Report("the tutorial needs at least {} tapes", FewestLessonTapes);
    Progress progress(_level);
    for (const size_t tape : lesson)
        progress.Peel(tape);
    const auto part = std::ranges::find(_level.model.parts, LessonPart, &Part::name);
    // A part that does not exist must be caught first: the order of the tests keeps IndexOf and
    // LessonPoints from being asked about it.
    if (part == _level.model.parts.end() || !progress.HeldParts()[_level.model.IndexOf(LessonPart)])
        Report("the tutorial needs a part {} that still stands after its three tapes", LessonPart);
    else if (LessonPoints(_level).size() == lesson.size())
        Report("the tutorial needs a bare place on {} that faces the player", LessonPart);
}

} // namespace

std::vector<std::string> CheckLevel(const Level& level) {
    return Checker(level).Run();
}

} // namespace peelbox::leveltool

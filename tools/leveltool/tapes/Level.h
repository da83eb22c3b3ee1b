#pragma once

#include "leveltool/tapes/Relations.h"

namespace peelbox::leveltool {

/// No pile of crossing tapes may be higher, or the top one would visibly float.
constexpr int HighestLayer = 3;

/// A tape on the model, with all that follows from where it lies. Numbers are indices into the level's lists.
struct Tape {
    std::string name;
    int colour = 1;
    /// How many parts stood when it was laid.
    size_t stage = 0;
    Ribbon ribbon;
    int layer = 0;
    std::vector<size_t> holds;
    std::vector<size_t> above;
    std::vector<size_t> below;
    std::vector<size_t> grazed;
    Cover cover;
    /// The covering parts, and all that they wait for before they fall.
    std::vector<size_t> blockers;
};

/// A ball of free space inside one part.
struct GiftPlace {
    Vec3 centre{};
    float radius = 0;
};

/// A source with everything worked out that the game needs.
struct Level {
    LevelSource source;
    Model model;
    /// In the order of laying: later lies over earlier.
    std::vector<Tape> tapes;
    /// For each part, the parts that must fall before it.
    std::vector<std::vector<size_t>> partsOver;
    std::optional<GiftPlace> gift;

    Board BoardOf(const Tape& tape) const { return {model, tape.stage}; }
    /// How the model is turned when the level starts.
    Basis StartRotation() const;
};

/// A tape that does not lie well is kept, with its ribbon's fault and no relations.
Level BuildLevel(const LevelSource& source);
/// Narrower as there are more, in the game's units.
float TapeWidth(const LevelSource& source);

/// A level part of the way through.
class Progress {
public:
    explicit Progress(const Level& level) : _level(&level), _isPeeled(level.tapes.size()) {}

    void Peel(size_t tape) { _isPeeled[tape] = true; }
    bool IsPeeled(size_t tape) const { return _isPeeled[tape]; }
    /// For each part, whether a tape still sticks to it.
    std::vector<bool> HeldParts() const;
    /// For each part, whether it is held or waits for a part that is.
    std::vector<bool> StandingParts() const;
    /// The tapes still on the model that nothing blocks.
    std::vector<size_t> FreeTapes() const;

private:
    const Level* _level;
    std::vector<bool> _isPeeled;
};

/// The part that the first level's lesson lights up.
constexpr std::string_view LessonPart = "Center_3";
/// Up to three free tapes of the first tray's colour that face the player at the start.
std::vector<size_t> LessonTapes(const Level& level);
/// Where the hand points: at each of those tapes, then at a bare place on the part, if one faces the player.
std::vector<Vec3> LessonPoints(const Level& level);

} // namespace peelbox::leveltool

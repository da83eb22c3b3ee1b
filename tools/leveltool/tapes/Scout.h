#pragma once

#include "engine/core/Random.h"
#include "leveltool/tapes/Relations.h"

namespace peelbox::leveltool {

/// A place where a tape could have its middle.
struct Site {
    Spot spot;
    size_t part = 0;
    /// The most parts that can stand without one of them burying the place.
    size_t stage = 0;
    /// No later part stands in front of it.
    bool isOpen = false;
    /// Towards the nearest other part, if one is close.
    std::optional<Vec3> seam;
};

/// A tape that lies well on the board, whatever other tapes there are.
struct Candidate {
    TapeSource source;
    size_t stage = 0;
    Ribbon ribbon;
    std::vector<Hold> holds;
};

/// Finds places for single tapes on a bare model.
class Scout {
public:
    Scout(const Model& model, float width, engine::Random& random);

    const std::vector<Site>& Sites() const { return _sites; }
    /// A tape through the site, in a direction and of a length left to chance. `isCramped` keeps it short.
    std::optional<Candidate> TryAt(const Site& site, bool isCramped);
    /// A tape that goes across this one.
    std::optional<Candidate> TryAcross(const Candidate& other, bool isCramped);
    /// The share of the tape that hides printed detail.
    float ShareOnPrints(const Ribbon& ribbon) const;

private:
    void FindSites(size_t part);
    Vec3 ChooseHeading(const Site& site);
    std::optional<Candidate> Try(Vec3 middle, Vec3 heading, size_t stage, bool isCramped);
    Candidate Lay(Vec3 middle, Vec3 heading, float length, size_t stage) const;

    const Model& _model;
    float _width;
    engine::Random& _random;
    std::vector<Site> _sites;
    /// A coarse grid over the model, set where there is ink.
    std::vector<bool> _isInked;
};

} // namespace peelbox::leveltool

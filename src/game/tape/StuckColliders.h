#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace peelbox {

class TapeView;

/// The tapes and parts that lie directly on a tape, each once.
std::vector<engine::Handle<engine::Node>> ActiveBlockers(const TapeView& tape);

/// Boxes that stand in for those of a tape's blockers that have no collider, so that its stuck roll can touch them.
/// They exist for as long as this does.
class StuckColliders {
public:
    explicit StuckColliders(const TapeView& tape);
    StuckColliders(const StuckColliders&) = delete;
    StuckColliders& operator=(const StuckColliders&) = delete;
    ~StuckColliders();

    /// One root of the scene for each blocker, with its boxes below it.
    const std::vector<engine::Handle<engine::Node>>& Holders() const { return _holders; }

private:
    void StandInFor(engine::Node& blocker);

    std::vector<engine::Handle<engine::Node>> _holders;
};

} // namespace peelbox

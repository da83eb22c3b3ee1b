#pragma once

#include "engine/tween/Curve.h"

#include <string>

namespace engine {

/// Keyframes for a node and its descendants; docs/content.md has the format.
struct Clip {
    struct Track {
        /// A descendant's name or path; empty for the player's own node.
        std::string node;
        std::string property;
        Curve curve;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    /// In seconds.
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Event> events;
};

void Read(const Data& data, Clip& clip);

} // namespace engine

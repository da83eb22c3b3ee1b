#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

/// Lets a bare carton part fall out of sight.
class ModelPartController : public engine::Component {
public:
    /// The part leaves the model, so that it no longer turns with it or counts for its size. Whoever drops it destroys
    /// it.
    void Drop();
};

} // namespace peelbox

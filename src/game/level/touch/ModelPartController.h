#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

/// Lets a bare carton part fall out of sight.
class ModelPartController : public engine::Component {
public:
    /// Readies the fall; without it, `Drop` takes no time.
    void SetDrop(bool canDrop);
    bool CanDrop() const { return _canDrop; }
    /// The part leaves the model, so that it no longer turns with it or counts for its size. Whoever drops it destroys
    /// it.
    void Drop();

private:
    bool _canDrop = false;
    /// Seconds.
    float _duration = 0;
};

} // namespace peelbox

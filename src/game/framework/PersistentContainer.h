#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

/// Keeps its node, and all below it, across scene loads.
class PersistentContainer : public engine::Component {
private:
    void OnWake() override;
};

} // namespace peelbox

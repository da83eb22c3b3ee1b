#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

/// Lays its node out in each update, so that routines and late updates already see the new sizes.
class ForceResize : public engine::Component {
private:
    void OnUpdate() override;
};

} // namespace peelbox

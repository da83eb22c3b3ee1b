#pragma once

#include "engine/core/Object.h"

#include <string>

namespace peelbox {

/// The world's service that adds the developer's panels to each scene. Without it there are none.
class DeveloperTools : public engine::Object {
public:
    DeveloperTools();

private:
    void AddPanels(const std::string& scene);
};

} // namespace peelbox

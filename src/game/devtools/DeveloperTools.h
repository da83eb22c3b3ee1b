#pragma once

#include "engine/core/Object.h"

#include <string>

namespace peelbox {

/// The world's service that adds the developer's panels to each scene, and the shop's coin keys. Without it there are
/// none of either.
class DeveloperTools : public engine::Object {
public:
    DeveloperTools();

private:
    void AddPanels(const std::string& scene);
    /// Numeric keypad 1 or the letter A adds 50 coins while a shop is shown.
    void ReadShopKeys();
};

} // namespace peelbox

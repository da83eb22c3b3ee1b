#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace peelbox {

/// Hears the host activity say that a video has been watched, and tells the bridge.
class RewardNode : public engine::Component {
public:
    void RewardSuccess();

private:
    void OnWake() override;
    void OnHostMessage(std::string_view message);
};

} // namespace peelbox

#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace peelbox {

/// Makes a node beat like a heart for as long as this is enabled.
class HeartbeatButton : public engine::Component {
public:
    /// Begins with the pause.
    void StartHeartbeat();
    void StopHeartbeat();

private:
    void OnWake() override;
    void OnEnable() override { StartHeartbeat(); }
    void OnDisable() override { StopHeartbeat(); }

    /// This node, unless content names another.
    engine::Handle<engine::Node> _target;
    float _beatScale = 1.08f;
    float _beatDuration = 0.15f;
    /// The pause before each beat, in seconds.
    float _interval = 1;

    engine::Vec3 _originalScale{1};

    ENGINE_FIELDS(HeartbeatButton, Component, _target, _beatScale, _beatDuration, _interval)
};

} // namespace peelbox

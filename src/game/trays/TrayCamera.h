#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace peelbox {

/// Beside the orthographic camera of the tray area. It keeps the area the same size and near the top on any screen,
/// whatever the model's camera does.
class TrayCamera : public engine::Component {
public:
    /// Moves a node out of the main camera's view into this one's, to the same place and size on the screen.
    void Adopt(engine::Node& node) const;

private:
    void OnWake() override;
    void OnLateUpdate() override;

    void FitScreen();

    engine::Handle<engine::Camera> _camera;
    /// From the top of the safe area down to the origin of this node's parent, in world units.
    float _topMargin = 2;
    /// How far in front of the camera an adopted node lies: before the trays, so that it never flies behind one.
    float _adoptDistance = 8;

    ENGINE_FIELDS(TrayCamera, Component, _topMargin, _adoptDistance)
};

} // namespace peelbox

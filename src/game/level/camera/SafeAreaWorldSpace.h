#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace peelbox {

/// Moves its node, once, as far as the middle of the screen's safe area lies from the middle of the screen.
class SafeAreaWorldSpace : public engine::Component {
public:
    void ApplySafeArea();
    /// In pixels of the screen.
    static engine::Rect GetSafeArea();

private:
    void OnWake() override { ApplySafeArea(); }

    /// The main camera unless set.
    engine::Handle<engine::Camera> _targetCamera;
    /// Also shrinks the node with the safe area, on the axes that conform.
    bool _adjustScale = false;
    bool _conformX = false;
    bool _conformY = false;
    bool _logging = false;

    ENGINE_FIELDS(SafeAreaWorldSpace, Component, _targetCamera, _adjustScale, _conformX, _conformY, _logging)
};

} // namespace peelbox

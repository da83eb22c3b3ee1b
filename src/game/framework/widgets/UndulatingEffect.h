#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace peelbox {

/// Drifts and rocks a rectangle to and fro without end.
class UndulatingEffect : public engine::Component {
public:
    void StartAnimation();

private:
    void OnEnable() override { StartAnimation(); }

    engine::Handle<engine::RectTransform> _targetRect;
    engine::Vec2 _startPos;
    engine::Vec2 _endPos;
    engine::Vec3 _startAngle;
    /// How far it turns about its own Z axis.
    float _angle = 0;
    /// Each way, in seconds.
    float _moveDuration = 1;
    float _rotateDuration = 1;

    ENGINE_FIELDS(UndulatingEffect, Component, _targetRect, _startPos, _endPos, _startAngle, _angle, _moveDuration,
                  _rotateDuration)
};

} // namespace peelbox

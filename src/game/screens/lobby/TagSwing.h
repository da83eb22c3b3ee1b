#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace peelbox {

/// Swings and pulses a tag to and fro without end.
class TagSwing : public engine::Component {
public:
    void StartSwing();
    void StopSwing() { Init(); }

private:
    void OnWake() override { Init(); }
    void OnEnable() override { StartSwing(); }

    /// Puts the tag at rest in its starting pose.
    void Init();

    engine::Handle<engine::Node> _tagRect;
    engine::Vec3 _startAngle;
    engine::Vec3 _endAngle;
    float _rotateDuration = 1;
    float _delayRotateDuration = 0;
    engine::Ease _rotateEase = engine::Ease::InOutSine;
    float _startScale = 1;
    float _endScale = 1;
    float _scaleDuration = 1;
    float _delayScaleDuration = 0;
    engine::Ease _scaleEase = engine::Ease::InOutSine;

    ENGINE_FIELDS(TagSwing, Component, _tagRect, _startAngle, _endAngle, _rotateDuration, _delayRotateDuration,
                  _rotateEase, _startScale, _endScale, _scaleDuration, _delayScaleDuration, _scaleEase)
};

} // namespace peelbox

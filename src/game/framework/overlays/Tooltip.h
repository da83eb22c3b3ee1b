#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace peelbox {

/// A bubble that plays its clip "Show", if it has one, and hides at the clip's end. The clip's y runs from 0 to 1,
/// which lifts the bubble by `targetY` units.
class TooltipBaseController : public engine::Component {
public:
    void ShowTooltip(const std::string& text, engine::Vec2 anchoredPosition, float targetY = 100);
    /// Does nothing outside a canvas.
    void ShowTooltip(const std::string& text, const engine::Vec3& worldPosition, float targetY = 100);
    void HideToolTip();

private:
    virtual void SetText(const std::string& /*text*/) {}
    void OnLateUpdate() override;

    engine::Vec2 _startPosition;
    float _targetY = 0;
};

/// Writes into the first text below it.
class Tooltip : public TooltipBaseController {
private:
    void SetText(const std::string& text) override;
};

/// The starting point for a new kind of bubble.
class TooltipTemplateController : public Tooltip {};

} // namespace peelbox

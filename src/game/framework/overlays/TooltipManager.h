#pragma once

#include "engine/core/Math.h"
#include "game/framework/Manager.h"

namespace peelbox {

/// Looks up the tooltip that the settings name. No layer of the canvas is set aside for one, so it reports that instead
/// of showing it; a screen that wants a tooltip carries its own `Tooltip`.
class TooltipManager : public Manager {
public:
    void Setup(std::string tooltipName, std::string tooltipPath);
    /// Does nothing when no tooltip is named.
    void LoadAndShowTooltip(const std::string& text, const engine::Vec3& worldPosition, float targetY = 100);
    void HideTooltipImmediately() {}

private:
    std::string _tooltipName;
    std::string _tooltipPath;

    ENGINE_FIELDS(TooltipManager, Manager, _tooltipName, _tooltipPath)
};

} // namespace peelbox

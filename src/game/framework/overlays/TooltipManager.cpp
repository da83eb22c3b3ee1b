/*
 * Keeps the name and folder of a tooltip template, and joins them into a resource path when a
 * tooltip is asked for. The outcome of the load goes to the log.
 */
#include "game/framework/overlays/TooltipManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(TooltipManager);

void TooltipManager::Setup(std::string tooltipName, std::string tooltipPath) {
    _tooltipName = std::move(tooltipName);
    _tooltipPath = std::move(tooltipPath);
}

void TooltipManager::LoadAndShowTooltip(const std::string& /*text*/, const Vec3& /*worldPosition*/, float /*targetY*/) {
    // An empty name ends the call before resources are touched or anything is logged.
    if (_tooltipName.empty())
        return;
    const std::string path = BuildResourcePath(_tooltipPath, _tooltipName);
    if (Resources().Load<Template>(path))
        LogError("TooltipManager.CreateAndShowTooltip: TopContainer is null");
    else
        LogError("TooltipManager.LoadAndShowTooltip: there is no tooltip at {}", path);
}

} // namespace peelbox

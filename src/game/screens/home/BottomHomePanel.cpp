/*
 * Hangs the tab bar under the bottom navigation layer, or leaves it in place when there is none,
 * and then waits on the bus for the event that destroys it.
 */
#include "game/screens/home/BottomHomePanel.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/framework/Core.h"
#include "game/framework/Events.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(BottomHomePanel);

void BottomHomePanel::OnStart() {
    if (const RectTransform* layer = Core::BottomNavigation())
        GetNode().SetParent(&layer->GetNode(), Keep::LocalPose);
    Bus().Subscribe(this, &BottomHomePanel::OnPanelEvent);
}

void BottomHomePanel::OnPanelEvent(const BottomHomePanelEvent& event) {
    LogInfo("BottomHomePanelEvent destroy: {}", BoolText(event.destroy));
    if (event.destroy)
        GetNode().Destroy();
}

} // namespace peelbox

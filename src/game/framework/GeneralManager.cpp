/*
 * Registers the component and, as it wakes, marks its node to outlive the scene it came with.
 */
#include "game/framework/GeneralManager.h"

#include "engine/assets/Registration.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/scenes/SceneTransitionController.h"
#include "game/framework/stack/UnscaledAnimation.h"

namespace peelbox {

ENGINE_COMPONENT(GeneralManager);

void GeneralManager::OnWake() {
    GetNode().KeepAcrossScenes();
}

} // namespace peelbox

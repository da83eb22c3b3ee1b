/*
 * Passes a click on the undo button to the model's rotation and the camera's zoom, skipping
 * whichever handle is unset.
 */
#include "game/level/camera/TouchControllerUI.h"

#include "engine/assets/Registration.h"
#include "game/level/camera/CameraOrthographicController.h"
#include "game/level/touch/CustomTouchController.h"

namespace peelbox {

ENGINE_COMPONENT(TouchControllerUI);

void TouchControllerUI::OnUndoButtonClicked() {
    if (_touchController)
        _touchController->ResetRotation();
    if (_orthographicController)
        _orthographicController->ResetToDefault();
}

} // namespace peelbox

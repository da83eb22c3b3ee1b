#include "engine/assets/Registration.h"
#include "engine/render/Camera.h"

namespace peelbox {

using namespace engine;

/// Turns its node, once, to look the way that the scene's first camera looks.
class FaceCamera : public Component {
    void OnStart() override {
        if (const auto* camera = FindInScene<Camera>())
            GetNode().SetRotation(LookRotation(camera->GetNode().TransformDirection(Forward)));
    }
};

ENGINE_COMPONENT(FaceCamera);

} // namespace peelbox

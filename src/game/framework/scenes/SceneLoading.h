#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace peelbox {

/// The progress bar of a scene-loading overlay.
class SceneLoading : public engine::Component {
private:
    void OnUpdate() override;

    engine::Handle<engine::RectTransform> _progress;

    ENGINE_FIELDS(SceneLoading, Component, _progress)
};

} // namespace peelbox

#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace peelbox {

/// Plays several particle systems as one effect.
class ListVFXController : public engine::Component {
public:
    /// Shows the effect and starts it anew, under `parent` if one is given.
    void Play(engine::Node* parent = nullptr, bool isLoop = false);
    void Stop();
    void StopAndHide();

private:
    std::vector<engine::Handle<engine::ParticleSystem>> _ps;

    ENGINE_FIELDS(ListVFXController, Component, _ps)
};

} // namespace peelbox

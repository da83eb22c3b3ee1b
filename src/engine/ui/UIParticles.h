#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

/// Draws the `ParticleSystem` of its node on the canvas, in sibling order like any graphic, and never takes a touch.
class UIParticles : public Graphic {
public:
    UIParticles() { SetReceivesTouches(false); }

    void Paint(CanvasPainter& painter) override;

private:
    void OnCreate() override;

    Handle<ParticleSystem> _system;

    ENGINE_FIELDS(UIParticles, Graphic)
};

} // namespace engine

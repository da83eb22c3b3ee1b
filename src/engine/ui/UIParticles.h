#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

/// Draws the particle systems on its node and below it as a part of the canvas: in its order, faded by its groups and
/// clipped. Their lengths are then canvas units.
class UIParticles : public Graphic {
public:
    UIParticles() { SetReceivesTouches(false); }

    void Paint(CanvasPainter& painter) override;

protected:
    void OnCreate() override;

private:
    void PaintSystem(CanvasPainter& painter, const ParticleSystem& system) const;

    std::vector<Handle<ParticleSystem>> _systems;

    ENGINE_FIELDS(UIParticles, Graphic)
};

} // namespace engine

/*
 * Draws particle systems through the canvas painter instead of letting them draw themselves.
 * OnCreate collects the systems once and switches off their own drawing, and Paint then turns each
 * live particle into a four-cornered polygon in this node's space.
 */
#include "engine/ui/UIParticles.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/ui/CanvasPainter.h"

namespace engine {

ENGINE_COMPONENT(UIParticles);

void UIParticles::OnCreate() {
    Graphic::OnCreate();
    // Inactive systems are collected too, because Paint checks each time whether they are active.
    GetNode().ForEachInChildren<ParticleSystem>(Inactive::Include, [this](ParticleSystem& system) {
        // A system below a nested UIParticles belongs to that one, so it is not painted twice.
        if (system.GetNode().FindInParents<UIParticles>() != this)
            return;
        system.SetDrawsItself(false);
        _systems.emplace_back(&system);
    });
}

void UIParticles::Paint(CanvasPainter& painter) {
    for (const ParticleSystem* system : _systems) {
        if (system && system->IsActiveAndEnabled() && !system->Particles().empty())
            PaintSystem(painter, *system);
    }
}

void UIParticles::PaintSystem(CanvasPainter& painter, const ParticleSystem& system) const {
    const Mat4 worldToLocal = GetNode().WorldToLocal();
    // Positions are in the space that the system simulates in, while the axes for the corners come
    // from the system's own node, so each needs its own matrix.
    const Mat4 toLocal = worldToLocal * system.ParticlesToWorld();
    const Mat4 axes = worldToLocal * system.GetNode().LocalToWorld();
    painter.SetAdditive(system.IsAdditive());

    // Texture by texture, since each change of texture costs a draw call.
    const int textures = Count(system.Textures());
    // Without textures the loop still runs once, and particles with index 0 are painted with a
    // null texture.
    for (int texture = 0; texture < std::max(textures, 1); ++texture) {
        for (const Particle& particle : system.Particles()) {
            if (particle.texture != texture)
                continue;
            const auto vertices =
                system.Corners(particle, TransformPoint(toLocal, particle.position), axes[0], axes[1]);
            std::array<CanvasPainter::Corner, 4> corners;
            for (std::size_t i = 0; i < corners.size(); ++i)
                corners[i] = {vertices[i].position, vertices[i].uv, ToColor(vertices[i].color)};
            painter.Polygon(corners, textures > 0 ? system.Textures()[texture].get() : nullptr);
        }
    }
}

} // namespace engine

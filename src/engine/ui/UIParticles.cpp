#include "engine/ui/UIParticles.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/ui/CanvasPainter.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(UIParticles);

void UIParticles::OnCreate() {
    Graphic::OnCreate();
    _system = &GetNode().GetOrAdd<ParticleSystem>();
    _system->SetDrawsItself(false);
}

void UIParticles::Paint(CanvasPainter& painter) {
    if (!_system || _system->Particles().empty())
        return;
    const Mat4 toNode = GetNode().WorldToLocal() * _system->ParticlesToWorld();
    const std::vector<Asset<Texture>>& textures = _system->Textures();
    // Texture by texture, since each change of texture is a draw call.
    for (int texture = 0; texture < std::max(Count(textures), 1); ++texture) {
        for (const Particle& particle : _system->Particles()) {
            if (particle.texture != texture)
                continue;
            std::array<CanvasPainter::Corner, 4> corners;
            std::ranges::transform(_system->Corners(particle, TransformPoint(toNode, particle.position), Right, Up),
                                   corners.begin(), [](const BatchVertex& corner) {
                                       return CanvasPainter::Corner{corner.position, corner.uv, ToColor(corner.color)};
                                   });
            painter.Polygon(corners, textures.empty() ? nullptr : textures[texture].get());
        }
    }
}

} // namespace engine

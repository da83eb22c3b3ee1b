/*
 * Runs a list of particle systems as one. Playing moves and shows the node first, then restarts
 * the systems with the chosen looping; stopping leaves the node shown unless it is also asked to
 * hide.
 */
#include "game/framework/widgets/ListVFXController.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Registration.h"
#include "engine/ui/layout/RectTransform.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ListVFXController);

void ListVFXController::Play(Node* parent, bool isLoop) {
    Node& node = GetNode();
    if (parent) {
        node.SetParent(parent);
        node.SetLocalScale(1);
        if (auto* rect = node.Get<RectTransform>())
            rect->SetAnchoredPosition(Vec2(0));
    }
    node.SetActive(true);
    for (ParticleSystem* system : _ps) {
        if (!system)
            continue;
        system->SetLooping(isLoop);
        // Stopping first makes a system that is still running begin again.
        system->Stop();
        system->Play();
    }
}

void ListVFXController::Stop() {
    for (ParticleSystem* system : _ps) {
        if (system)
            system->Stop();
    }
}

void ListVFXController::StopAndHide() {
    Stop();
    GetNode().SetActive(false);
}

} // namespace peelbox

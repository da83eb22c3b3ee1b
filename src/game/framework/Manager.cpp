/*
 * Gives managers their shared start and offers two helpers, for placing nodes on a layer and for
 * joining resource paths.
 */
#include "game/framework/Manager.h"

#include "engine/scene/World.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/framework/GeneralManager.h"

namespace peelbox {

using namespace engine;

void Manager::SetGeneralManager(GeneralManager* generalManager) {
    _generalManager = generalManager;
}

void Manager::OnWake() {
    GetNode().KeepAcrossScenes();
    // This replaces whatever SetGeneralManager stored before the wake; a call made afterwards
    // wins.
    _generalManager = FindInScene<GeneralManager>();
}

void AddToContainer(Node& node, RectTransform& container) {
    node.SetParent(&container.GetNode(), Keep::LocalPose);
    node.SetAsLastSibling();
    if (auto* rect = node.Get<RectTransform>())
        rect->SetSizeDelta(Vec2(0));
    node.SetLocalPosition(Vec3(0));
    node.SetLocalScale(1);
}

std::string BuildResourcePath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // A slash is added where one is missing: "UI" and "UI/" with "Shop" both give "UI/Shop".
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path += name;
}

} // namespace peelbox

#include "game/devtools/DeveloperTools.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"

namespace peelbox {

DeveloperTools::DeveloperTools() {
    engine::Scenes().Loaded().Connect(this, &DeveloperTools::AddPanels);
}

void DeveloperTools::AddPanels(const std::string& scene) {
    if (scene == "Home" || scene == "Game")
        engine::Resources().Require<engine::Template>("dev/CheatPanel")->Instantiate();
    if (scene == "Game")
        engine::Resources().Require<engine::Template>("dev/TuningPanel")->Instantiate();
}

} // namespace peelbox

/*
 * Turns a level number into a resource path, loads the template found there and instantiates it
 * under a parent node.
 */
#include "game/data/content/LevelLoaderPrefab.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"

namespace peelbox {

using namespace engine;

std::string LevelLoaderPrefab::GetLevelName(int level) {
    return "Level_" + std::to_string(level);
}

std::string LevelLoaderPrefab::GetSwappedLevelName(int level, std::string_view swap) {
    return swap.empty() ? GetLevelName(level) : std::string(swap);
}

Asset<Template> LevelLoaderPrefab::LoadLevelPrefab(int level) {
    return Resources().Load<Template>(std::string(LevelPath) + "/" + GetLevelName(level));
}

Node* LevelLoaderPrefab::InstantiateLevel(int level, Node* parent) {
    const Asset<Template> model = LoadLevelPrefab(level);
    // A level without a model adds nothing to the parent, so callers must be ready for null.
    return model ? &model->Instantiate(parent) : nullptr;
}

} // namespace peelbox

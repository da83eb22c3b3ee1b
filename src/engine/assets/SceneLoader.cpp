#include "engine/assets/SceneLoader.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float ProgressWhileHeld = 0.9f;

} // namespace

SceneLoader::SceneLoader() {
    World::Current().At(FramePhase::SceneLoad).Connect(this, &SceneLoader::RunRequests);
}

std::shared_ptr<SceneLoad> SceneLoader::Load(std::string_view name, SceneMode mode) {
    Asset<Template> scene = Resources().Load<Template>("Scenes/" + std::string(name));
    if (!scene)
        return nullptr;
    auto load = std::make_shared<SceneLoad>(std::string(name), mode);
    _requests.push_back({load, std::move(scene)});
    return load;
}

void SceneLoader::RunRequests() {
    // A load that the new scene asks for waits for the next frame, so that its start hooks run first.
    for (Request& request : std::exchange(_requests, {})) {
        if (request.load->allowActivation) {
            CatchAndLog("loading a scene", [&] { Activate(request); });
            // Only an activation that got through has marked the load done.
            request.load->hasFailed = !request.load->isDone;
            request.load->isDone = true;
            if (request.load->hasFailed)
                request.load->failed.Emit();
        } else {
            request.load->progress = ProgressWhileHeld;
            _requests.push_back(std::move(request));
        }
    }
}

void SceneLoader::Activate(const Request& request) {
    SceneLoad& load = *request.load;
    // Built before the old scene goes, so that a faulty file leaves the game where it was.
    Node& holder = BuildDormant(*request.scene, nullptr).root;
    if (load.mode == SceneMode::Single) {
        holder.KeepAcrossScenes();
        World::Current().UnloadScene();
        if (const std::string previous = std::exchange(_activeScene, load.name); !previous.empty())
            _unloaded.Emit(previous);
    }

    _lastLoadedRoots.assign(holder.Children().begin(), holder.Children().end());
    std::vector<Node*> activeRoots;
    for (Node* root : _lastLoadedRoots) {
        if (root->IsActive())
            activeRoots.push_back(root);
        root->SetActive(false);
        root->SetParent(nullptr, Keep::LocalPose);
    }
    holder.Destroy();
    World::Current().ActivateTogether(activeRoots);

    load.progress = 1;
    load.isDone = true;
    _loaded.Emit(load.name);
    load.completed.Emit();
}

SceneLoader& Scenes() {
    return Service<SceneLoader>();
}

} // namespace engine

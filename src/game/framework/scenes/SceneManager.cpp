/*
 * Runs a scene change as one routine: raise the cover, clear the screens, run the preload, start
 * the load, wait for it, lower the cover. A named overlay also holds the new scene back until its
 * least time has passed, while the shield lets it in as soon as it is ready. An additive request
 * skips the routine and only starts the load. The load time and the progress are shared by all
 * loads and restarted in `StartLoad`. The background camera goes off when a scene camera clears
 * the screen itself, and on again after an unload.
 */
#include "game/framework/scenes/SceneManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/framework/Events.h"
#include "game/framework/GeneralManager.h"
#include "game/framework/scenes/ISceneLoading.h"
#include "game/framework/scenes/SceneTransitionController.h"
#include "game/framework/stack/ScreenManager.h"
#include "game/framework/stack/UnscaledAnimation.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(SceneManager);

namespace {

constexpr float HomeRevealSlowdown = 4.5f;
constexpr float ProgressWhenReady = 0.9f;

ISceneLoading* InterfaceOf(const Node* overlay) {
    return overlay ? overlay->Get<ISceneLoading>() : nullptr;
}

} // namespace

void SceneManager::Setup(std::string sceneLoadingName, std::string sceneLoadingPath) {
    _sceneLoadingName = std::move(sceneLoadingName);
    _sceneLoadingPath = std::move(sceneLoadingPath);
}

void SceneManager::SetScreenManager(ScreenManager* screenManager) {
    _screenManager = screenManager;
}

void SceneManager::LoadScene(SceneRequest request) {
    if (request.options.mode == SceneMode::Additive)
        StartLoad(request);
    else
        StartRoutine(CoLoadScene(std::move(request)));
}

void SceneManager::OnWake() {
    Manager::OnWake();
    _lastLoadedScene = Scenes().ActiveScene();
    Scenes().Loaded().Connect(this, &SceneManager::OnSceneLoaded);
    Scenes().Unloaded().Connect(this, &SceneManager::OnSceneUnloaded);
    SetupCameras();
}

void SceneManager::OnSceneLoaded(const std::string& sceneName) {
    SetupCameras();
    _lastLoadedScene = sceneName;
}

void SceneManager::OnSceneUnloaded(const std::string& /*sceneName*/) {
    // The scene that went may have held the camera that cleared the screen, so the background
    // takes over until `SetupCameras` finds another.
    if (const Camera* background = General() ? General()->BackgroundCamera() : nullptr)
        background->GetNode().SetActive(true);
}

void SceneManager::SetupCameras() {
    const Camera* background = General() ? General()->BackgroundCamera() : nullptr;
    if (!background)
        return;
    for (const Camera* camera : FindAllInScene<Camera>()) {
        // A camera that draws into a texture, or does not clear to a solid color, cannot stand in
        // for the background.
        const bool clearsScreen = camera->GetClearFlags() == ClearFlags::SolidColor && !camera->TargetTexture();
        if (camera != background && camera->IsEnabled() && clearsScreen)
            background->GetNode().SetActive(false);
    }
}

Routine SceneManager::CoLoadScene(SceneRequest request) {
    // Fixed for the whole routine, so that the cover that is raised is also the one that is
    // lowered.
    const bool usesOverlay = !_sceneLoadingName.empty();
    co_await (usesOverlay ? ShowSceneLoading() : ShowSceneShield());
    if (request.options.clearAllScreens && _screenManager)
        _screenManager->ClearAllScreens();
    if (request.options.onScenePreLoad)
        co_await request.options.onScenePreLoad();

    const std::shared_ptr<SceneLoad> load = StartLoad(request);
    if (load) {
        // Under an overlay the scene waits until `UpdateProgressForSceneLoading` lets it in.
        load->allowActivation = !usesOverlay;
        while (!load->isDone) {
            if (usesOverlay)
                UpdateProgressForSceneLoading(*load);
            else
                _asyncOperationProgress = load->progress;
            co_await NextFrame();
        }
    }
    _asyncOperationProgress = 1;
    Resources().ReleaseUnused();

    if (!load || load->hasFailed) {
        // Behind the cover still, so that the scene that stays can set itself right unseen.
        Bus().Publish(EvSceneLoadFailed{request.name});
        EndTransitionOfFailedLoad();
    }
    if (usesOverlay)
        co_await HideSceneLoading();
    else
        HideSceneShield(request.name);
}

std::shared_ptr<SceneLoad> SceneManager::StartLoad(const SceneRequest& request) {
    std::shared_ptr<SceneLoad> load;
    CatchAndLog(request.name, [&] { load = Scenes().Load(request.name, request.options.mode); });
    if (!load) {
        LogError("Failed to load scene: {}", request.name);
        return nullptr;
    }
    if (request.onLoaded)
        load->completed.Connect(this, request.onLoaded);
    _loadingTime = 0;
    _asyncOperationProgress = 0;
    return load;
}

void SceneManager::EndTransitionOfFailedLoad() {
    // Whoever drew the curtain for this load waits for a scene that will not come, and the old one is still there.
    SceneTransitionController* curtain = General() ? General()->TransitionScreen() : nullptr;
    if (curtain && SceneTransitionController::IsTransition())
        curtain->EndTransition();
}

Routine SceneManager::ShowSceneShield() {
    UnscaledAnimation* shield = General() ? General()->SceneShield() : nullptr;
    if (!shield)
        co_return;
    const float speed = General()->AnimationSpeed();
    shield->Play("ShieldShow", speed);
    // The clip's length is for speed 1: 0.5 seconds at speed 2 take 0.25. A speed of 0 or less is
    // not waited for, which also avoids dividing by zero.
    if (speed > 0)
        co_await RealSeconds(shield->GetLength("ShieldShow") / speed);
}

void SceneManager::HideSceneShield(const std::string& sceneName) {
    LogInfo("Tolo log: sceneName ={}", sceneName);
    // `Home` is revealed 4.5 times slower, so an animation speed of 1 becomes about 0.22. Nothing
    // waits for this clip.
    if (UnscaledAnimation* shield = General() ? General()->SceneShield() : nullptr)
        shield->Play("ShieldHide", General()->AnimationSpeed() / (sceneName == "Home" ? HomeRevealSlowdown : 1));
}

Routine SceneManager::ShowSceneLoading() {
    // The overlay is kept, switched off, from one load to the next, and made again only when the
    // handle is empty.
    if (!_sceneLoading)
        CreateSceneLoading();
    if (!_sceneLoading) {
        // With no overlay to show, the load goes on uncovered after one frame.
        co_await NextFrame();
        co_return;
    }
    _sceneLoading->SetActive(true);
    if (ISceneLoading* overlay = InterfaceOf(_sceneLoading)) {
        overlay->Show();
        co_await RealSeconds(overlay->ShowDuration());
    }
}

Routine SceneManager::HideSceneLoading() {
    if (ISceneLoading* overlay = InterfaceOf(_sceneLoading)) {
        overlay->Hide();
        co_await RealSeconds(overlay->HideDuration());
    }
    // Asked again, since the overlay can be destroyed during the wait.
    if (_sceneLoading)
        _sceneLoading->SetActive(false);
}

void SceneManager::CreateSceneLoading() {
    const std::string path = BuildResourcePath(_sceneLoadingPath, _sceneLoadingName);
    const Asset<Template> prefab = Resources().Load<Template>(path);
    if (!prefab) {
        LogError("Failed to load scene loading prefab at path: {}", path);
        return;
    }
    _sceneLoading = &prefab->Instantiate();
    _sceneLoading->SetName(_sceneLoadingName);
    if (RectTransform* container = General() ? General()->SceneLoadingContainer() : nullptr)
        AddToContainer(*_sceneLoading, *container);
    else
        LogError("SceneLoadingContainer is null");
}

void SceneManager::UpdateProgressForSceneLoading(SceneLoad& load) {
    // With a least time of 2 seconds and a load that reaches 0.9 after 0.5, the bar shows min(0.9,
    // 0.25) = 0.25 and grows with the time up to 0.9; once 2 seconds are counted, activation is
    // allowed and the bar jumps to 1.
    if (load.progress >= ProgressWhenReady && _loadingTime >= _loadingMinDuration) {
        load.allowActivation = true;
        _asyncOperationProgress = 1;
        return;
    }
    _loadingTime += Time().delta;
    // Without a least time the share is 1, so the bar follows the load alone and nothing is
    // divided by zero.
    const float timeShare = _loadingMinDuration > 0 ? _loadingTime / _loadingMinDuration : 1;
    _asyncOperationProgress = std::min(load.progress, timeShare);
}

} // namespace peelbox

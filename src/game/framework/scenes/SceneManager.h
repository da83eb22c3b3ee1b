#pragma once

#include "game/framework/Manager.h"
#include "game/framework/scenes/SceneOptions.h"

namespace peelbox {

class ScreenManager;

/// Changes scenes behind a cover: the scene shield, or an overlay if one is named. The game reaches it through `Core`.
class SceneManager : public Manager {
public:
    void Setup(std::string sceneLoadingName, std::string sceneLoadingPath);
    void SetScreenManager(ScreenManager* screenManager);

    /// A load that is asked for during another runs alongside it.
    void LoadScene(SceneRequest request);

    const std::string& LastLoadedSceneName() const { return _lastLoadedScene; }
    /// From 0 to 1.
    float AsyncOperationProgress() const { return _asyncOperationProgress; }

private:
    void OnWake() override;
    void OnSceneLoaded(const std::string& sceneName);
    void OnSceneUnloaded(const std::string& sceneName);
    void SetupCameras();

    engine::Routine CoLoadScene(SceneRequest request);
    /// Null, after an error line, for a scene that cannot be loaded.
    std::shared_ptr<engine::SceneLoad> StartLoad(const SceneRequest& request);
    /// Lifts the curtain, if one is drawn, over a scene that could not be loaded.
    void EndTransitionOfFailedLoad();

    engine::Routine ShowSceneShield();
    void HideSceneShield(const std::string& sceneName);

    engine::Routine ShowSceneLoading();
    engine::Routine HideSceneLoading();
    void CreateSceneLoading();
    void UpdateProgressForSceneLoading(engine::SceneLoad& load);

    std::string _sceneLoadingName;
    std::string _sceneLoadingPath;
    /// The least time that an overlay stays up, in seconds.
    float _loadingMinDuration = 0;

    engine::Handle<ScreenManager> _screenManager;
    engine::Handle<engine::Node> _sceneLoading;
    std::string _lastLoadedScene;
    float _loadingTime = 0;
    float _asyncOperationProgress = 0;

    ENGINE_FIELDS(SceneManager, Manager, _sceneLoadingName, _sceneLoadingPath, _loadingMinDuration)
};

} // namespace peelbox

/*
 * Brings a freshly loaded level scene into play. Starting launches a routine that waits until the
 * scene's other components have started, checks that the player's data is there, sets up the
 * controller and the level, and one frame later starts the state manager. Without the data it
 * loads the entry scene and goes no further.
 */
#include "game/level/GameInitializer.h"

#include "engine/assets/Registration.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/level/hud/GameController.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(GameInitializer);

namespace {

constexpr std::string_view EntrySceneName = "Entry";

std::string NameOrNull(const Component* component) {
    return component ? component->Name() : "null";
}

// False both when there is no data manager and when it has not finished loading.
bool IsDataLoaded() {
    const DataManager* data = DataManager::TryGetInstance();
    return data && data->IsDataLoaded();
}

} // namespace

void GameInitializer::OnWake() {
    LogInfo("[GameInitializer] gameManager={}, gameController={}", NameOrNull(_gameManager),
            NameOrNull(_gameController));
}

void GameInitializer::OnStart() {
    LogInfo("[GameInitializer] starting");
    StartRoutine(InitializeGameSequence());
}

Routine GameInitializer::InitializeGameSequence() {
    LogInfo(
        "[GameInitializer.InitializeGameSequence] before yield, serializedGameManager={}, GameManager.HasInstance={}",
        NameOrNull(_gameManager), BoolText(GameManager::HasInstance()));
    // By then everything in the scene has started.
    co_await PostLateUpdate();

    // The level number below comes from the player's data, so this check has to precede it.
    if (!IsDataLoaded()) {
        LogWarning("[GameInitializer.InitializeGameSequence] DataManager missing in scene '{}', redirect to 'Entry' "
                   "for proper bootstrap.",
                   Scenes().ActiveScene());
        Scenes().Load(EntrySceneName);
        co_return;
    }
    // The controller is made ready before the level is built; either reference may be unset, and
    // its step is then skipped.
    if (_gameController)
        _gameController->EnsureInitialized();
    if (_gameManager) {
        LogInfo("[GameInitializer.InitializeGameSequence] calling InitializeLevel on serialized GameManager={}, "
                "GameManager.HasInstance={}, "
                "InstanceMatchesSerialized={}",
                _gameManager->Name(), BoolText(GameManager::HasInstance()),
                BoolText(GameManager::TryGetInstance() == _gameManager));
        _gameManager->InitializeLevel(UserLevelInfo::Instance().RealLevel());
    }

    // The trays and the HUD follow at the end of the frame in which the level is loaded, so the
    // states wait for the next one.
    co_await NextFrame();
    if (GameStateManager* states = GameStateManager::TryGetInstance()) {
        LogInfo("[GameInitializer.InitializeGameSequence] calling GameStateManager.StartGame()");
        states->Init();
    }
}

} // namespace peelbox

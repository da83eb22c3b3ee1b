/*
 * Takes the program from its first scene to the loading scene. `OnWake` sets up the device, and
 * `OnStart` sets up `Core`, makes sure of the data manager and then asks for "DataLoading". A
 * missing data manager or loading scene ends in `FailToStart`, since nothing here could show a
 * notice. The free functions also serve other code: `DataLoadingController` sets the frame pacing
 * again through `SetupFramePacing`.
 */
#include "game/data/startup/EntryScene.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Display.h"
#include "engine/scene/World.h"
#include "game/data/DataManager.h"
#include "game/data/startup/DataLoadingController.h"
#include "game/framework/Core.h"
#include "game/framework/Events.h"
#include "game/services/boot/BootstrapInitializer.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(EntryScene);

namespace {

constexpr int FrameRate = 60;

void SetupApplication() {
    SetupFramePacing();
    GetDevices().display.SetKeepAwake(true);
}

void RegisterBootstrapServices() {
    // Inactive nodes are searched too, so an initializer that is switched off is still found.
    // Having none is only a warning, and the start goes on.
    auto* initializer = FindInScene<BootstrapInitializer>(Inactive::Include);
    if (!initializer) {
        LogWarning("BootstrapInitializer not found");
        return;
    }
    initializer->RegisterServices();
    LogInfo("Bootstrap services registered");
}

bool EnsurePersistentManagers() {
    // Only the manager's presence matters here. Its data may still be unloaded, as
    // `DataLoadingController` calls `LoadData` itself.
    const DataManager* data = DataManager::EnsureInstance();
    if (!data) {
        LogError("EntryScene cannot continue bootstrap because DataManager is missing.");
        FailToStart("the data manager");
        return false;
    }
    LogInfo("[EntryScene] DataManager ready before loading DataLoading. loaded={}, scene={}",
            BoolText(data->IsDataLoaded()), Scenes().ActiveScene());
    return true;
}

void LoadDataLoadingScene() {
    Core::Load(DataLoadingController::NAME);
}

} // namespace

std::string DamagedFilesError(std::string_view what) {
    return fmt::format("the game's files are damaged, as {} cannot be loaded: install the game again", what);
}

std::string SceneInError(std::string_view scene) {
    // Written to fit into `DamagedFilesError`: "DataLoading" becomes `the scene "DataLoading"`,
    // which then reads "as the scene "DataLoading" cannot be loaded".
    return fmt::format("the scene \"{}\"", scene);
}

void FailToStart(std::string_view what) {
    World::Current().Fail(DamagedFilesError(what));
}

void SetupFramePacing() {
    Display& display = GetDevices().display;
    display.SetFrameRate(FrameRate);
    display.SetVerticalSync(false);
}

void EntryScene::OnWake() {
    SetupApplication();
}

// Other scenes' failures are ignored here; `DataLoadingController` listens for those that follow
// it.
void EntryScene::OnSceneLoadFailed(const EvSceneLoadFailed& event) {
    // The next scene is the one that could tell the player, and this one has nothing to show.
    if (event.sceneName == DataLoadingController::NAME)
        FailToStart(SceneInError(event.sceneName));
}

void EntryScene::OnStart() {
    // Subscribed before any scene is asked for, so that a failure raised during `Core::Load` is
    // heard as well.
    Bus().Subscribe(this, &EntryScene::OnSceneLoadFailed);
    Core::Init();
    Core::Set({.screenShieldColor = DefaultScreenShieldColor});
    if (_useNewBootstrap)
        RegisterBootstrapServices();
    if (EnsurePersistentManagers())
        LoadDataLoadingScene();
}

void EntryScene::OnQuit() {
    LogInfo("Session time: {} seconds", static_cast<float>(Time().now));
}

} // namespace peelbox

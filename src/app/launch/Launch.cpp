/*
 * Finds the folders that hold the game's content and starts a world on its first scene. What goes
 * wrong while the load is being asked for is thrown to the caller; a load that fails later is
 * reported through its `failed` signal.
 */
#include "app/launch/Launch.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/data/startup/BootProfiler.h"
#include "game/data/startup/EntryScene.h"
#include "game/devtools/DeveloperTools.h"

#include <filesystem>

namespace peelbox {

using namespace engine;
namespace fs = std::filesystem;

std::vector<std::string> FindContentFolders(const std::string& assetFolder) {
    if (!assetFolder.empty())
        return {assetFolder, GENERATED_DIR};
    // With an error code, a link that cannot be read gives an empty path instead of an exception.
    std::error_code error;
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = (programs / INSTALLED_CONTENT_FROM_PROGRAMS).lexically_normal();
    if (fs::is_directory(installed, error))
        return {installed};
    if (fs::is_directory(ASSET_DIR, error) && fs::is_directory(GENERATED_DIR, error))
        return {ASSET_DIR, GENERATED_DIR};
    throw std::runtime_error("the game's assets are missing: they belong in " + installed.string());
}

void Launch(World& world, const LaunchOptions& options) {
    // The store has to be in place before the scene below is asked for.
    world.Install(std::make_unique<ResourceStore>(options.contentFolders));
    if (options.developerTools)
        world.Service<DeveloperTools>();
    const std::string scene = SceneInError(options.scene);
    std::shared_ptr<SceneLoad> first;
    try {
        first = Scenes().Load(options.scene);
    } catch (const ContentError& fault) {
        // The log gets the exact fault, the player the general text about damaged files.
        LogError("{}", fault.what());
        throw std::runtime_error(DamagedFilesError(scene));
    }
    // Null stands for an unknown scene, as opposed to the damaged one caught above.
    if (!first)
        throw std::runtime_error("the game's assets have no scene \"" + options.scene + "\"");
    // No scene stands behind the first one to tell the player.
    first->failed.Connect(nullptr, [scene] { FailToStart(scene); });
    BootProfiler::AfterSplashScreen();
    BootProfiler::BeforeSplashScreen();
}

} // namespace peelbox

#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace peelbox {

struct EvSceneLoadFailed;

constexpr engine::Color DefaultScreenShieldColor = engine::Black.WithAlpha(0.84314f);

/// Sixty frames a second, timed by the clock rather than by the monitor.
void SetupFramePacing();

/// What the program ends with when `what`, such as a scene, cannot be loaded from the game's files.
std::string DamagedFilesError(std::string_view what);
/// Ends the program with that error, for a start that cannot go on and has no screen to tell the player.
void FailToStart(std::string_view what);
/// How those two name a scene.
std::string SceneInError(std::string_view scene);

/// Sets up the application and the screen framework, and goes on to "DataLoading". Loading "Entry" again starts the
/// game over with the managers that already live.
class EntryScene : public engine::Component {
public:
    static constexpr std::string_view SceneName = "Entry";

private:
    void OnWake() override;
    void OnStart() override;
    void OnQuit() override;
    void OnSceneLoadFailed(const EvSceneLoadFailed& event);

    /// Registers the boot services.
    bool _useNewBootstrap = false;

    ENGINE_FIELDS(EntryScene, Component, _useNewBootstrap)
};

} // namespace peelbox

#pragma once

#include "engine/scene/Component.h"
#include "game/framework/scenes/SceneOptions.h"
#include "game/framework/stack/IKeyBack.h"

namespace engine {
class Slider;
}

namespace peelbox {

struct EvSceneLoadFailed;

/// Loads the game data behind a progress bar, and then opens "Game" on level 1 and "Home" on any other. When the data
/// or that scene cannot be loaded it logs why, and stays with its bar stopped and a notice that the game's files are
/// damaged.
class DataLoadingController : public engine::Component, public IKeyBack {
public:
    static constexpr const char* NAME = "DataLoading";

    /// Loads a scene with no cover, and hands `init` its first `T`, active or not. Warns when it has none.
    template <class T>
    static void LoadSceneAndInit(const std::string& sceneName, std::function<void(T&)> init) {
        LoadUncovered(sceneName, [sceneName, init = std::move(init)] {
            if (T* controller = GetSceneComponent<T>())
                init(*controller);
            else
                WarnOfMissingController(typeid(T), sceneName);
        });
    }

    /// Lets the boot services' progress, from 0 to 1, pull the bar ahead.
    void OnBootstrapProgressChanged(float progress);
    /// Holds the bar while the advert at the application's opening shows.
    void OnAOAOpened() { _fakeLoadingCoroutine.Stop(); }
    void OnKeyBack() override {}

private:
    static void LoadUncovered(const std::string& sceneName, engine::Action onLoaded);
    static void WarnOfMissingController(const std::type_info& type, std::string_view sceneName);

    void OnWake() override;
    void OnStart() override;

    engine::Routine Load();
    engine::Routine LoadDataAndBootstrap();
    engine::Routine FakeLoading();
    engine::Routine CompleteAndLoad();
    void ResetProgress();
    void OnCompleted();
    void AbortLoading();
    void OnSceneLoadFailed(const EvSceneLoadFailed& event);
    /// Stops the bar where it stands, and tells the player that the game needs to be installed again.
    void ShowDamagedFiles();
    void MoveBarTowards(float target);
    /// The share of `_maxLoadingTime` that has passed.
    float ElapsedShare() const;

    /// May be null.
    engine::Handle<engine::Slider> _slider;
    /// Says that the game is loading, until `_damagedNotice` takes its place. Either may be null.
    engine::Handle<engine::Node> _loadingLabel;
    engine::Handle<engine::Node> _damagedNotice;
    /// The least seconds that the scene stays, and those over which the bar pretends to advance.
    float _minLoadingTime = 0;
    float _maxLoadingTime = 3;
    /// In lengths of the bar a second.
    float _sliderSmoothSpeed = 1;

    float _elapsedTime = 0;
    float _targetProgress = 0;
    engine::RoutineHandle _fakeLoadingCoroutine;

    ENGINE_FIELDS(DataLoadingController, Component, _slider, _loadingLabel, _damagedNotice, _minLoadingTime,
                  _maxLoadingTime, _sliderSmoothSpeed)
};

} // namespace peelbox

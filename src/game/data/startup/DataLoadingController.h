#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace peelbox {

/// Loads the game data behind a progress bar, and then opens "Game" on level 1 and "Home" on any other. When the data
/// cannot be loaded it logs why and stays.
class DataLoadingController : public engine::Component {
public:
    static constexpr std::string_view SceneName = "DataLoading";

    /// Lets the boot services' progress, from 0 to 1, pull the bar ahead.
    void OnBootstrapProgressChanged(float progress);
    /// Holds the bar while the advert at the application's opening shows.
    void OnAOAOpened() { _fakeLoading.Stop(); }

private:
    void OnWake() override;
    void OnStart() override;

    engine::Routine Load();
    engine::Routine LoadDataAndBootstrap();
    engine::Routine FakeLoading();
    engine::Routine CompleteAndLoad();
    void StopLoading();
    void MoveBarTowards(float target);
    /// The share of `_maxLoadingTime` that has passed.
    float ElapsedShare() const;

    /// May be null.
    engine::Handle<engine::Slider> _slider;
    /// The least seconds that the scene stays, and those over which the bar pretends to advance.
    float _minLoadingTime = 0;
    float _maxLoadingTime = 3;
    /// In lengths of the bar a second.
    float _sliderSmoothSpeed = 1;

    float _elapsedTime = 0;
    float _targetProgress = 0;
    engine::RoutineHandle _fakeLoading;

    ENGINE_FIELDS(DataLoadingController, Component, _slider, _minLoadingTime, _maxLoadingTime, _sliderSmoothSpeed)
};

} // namespace peelbox

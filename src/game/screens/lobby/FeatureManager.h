#pragma once

#include "game/framework/Singleton.h"

#include <deque>

namespace peelbox {

class IFeature;

/// Shows the home screen's popups that are due, one after another, and looks again at each local midnight. The scene
/// places the template "lobby/Lobby".
class FeatureManager : public Singleton<FeatureManager> {
public:
    /// Starts a run, unless one is under way.
    void CheckFeature();
    bool IsRunning() const { return _isRunning; }

private:
    void AddFeatures();
    void RunNext();
    void CheckNextDay();

    std::deque<engine::Handle<IFeature>> _features;
    bool _isRunning = false;
    engine::RoutineHandle _waitReset;
};

} // namespace peelbox

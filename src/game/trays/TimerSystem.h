#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace peelbox {

class GameStateManager;
class LevelState;

/// Runs the level's countdown while the level is being played, and has it announced once a second.
class TimerSystem : public engine::Component {
public:
    /// Takes a new level's counters, paused.
    void Init(std::shared_ptr<LevelState> state);
    void Pause();
    void Resume();
    /// Stops the announcements until the next `Init`.
    void Reset() { _tickRoutine.Stop(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnReviveClearQueues(bool /*isFromAds*/, bool /*isFromPurchase*/) { Resume(); }
    engine::Routine WaitForGameStateManager();
    bool TryBindGameStateManager();
    void UnbindGameStateManager();
    engine::Routine TickRoutine();

    std::shared_ptr<LevelState> _state;
    bool _isRunning = false;
    engine::RoutineHandle _tickRoutine;
    engine::RoutineHandle _bindRoutine;
    engine::Handle<GameStateManager> _boundGameStateManager;
};

} // namespace peelbox

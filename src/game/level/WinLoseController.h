#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/services/analytics/AnalyticsTypes.h"

#include <memory>

namespace peelbox {

class LevelState;

/// Watches a level's counters: it is won when enough trays are filled, and lost when the queue is full or time is up.
class WinLoseController : public engine::Component {
public:
    void Bind(std::shared_ptr<LevelState> state);
    void Unbind();
    void CheckWinCondition();

    /// Either may be raised more than once in a level.
    engine::Signal<>& OnWin() { return _onWin; }
    engine::Signal<ELoseBy>& OnLose() { return _onLose; }

private:
    void HandleQueuesChanged(int remainingQueues, int totalQueues);
    void HandleEntityCountChanged(int currentReached, int totalEntities);
    void HandleTimerUpdate(int remainingTime);

    std::shared_ptr<LevelState> _state;
    engine::Signal<> _onWin;
    engine::Signal<ELoseBy> _onLose;
};

} // namespace peelbox

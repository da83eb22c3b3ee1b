#pragma once

#include "game/framework/Singleton.h"

namespace peelbox {

/// The screens that the host activity is told about, by the numbers that it knows them by.
enum class HostState { HomeShown = 1, PlayPressed = 2, LoseShown = 3, PopupOpened = 5 };

/// The game's one bridge to the host activity.
class Constant : public PersistentSingleton<Constant> {
public:
    /// Asks for a rewarded video, and runs `onReward` once it has been watched: before returning, in test mode and
    /// without a host. A new request replaces an unanswered one. Guard a callback that captures an object.
    void OpenVideo(engine::Action onReward);
    void ChangeState(HostState state);

    /// Runs the pending reward, if there is one, and forgets it.
    void GrantReward();

private:
    bool TalksToHost() const;

    /// In test mode nothing is sent to the host.
    bool _isTest = true;
    engine::Action _rewardEvent;

    ENGINE_FIELDS(Constant, PersistentSingleton<Constant>, _isTest)
};

} // namespace peelbox

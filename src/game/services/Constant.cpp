/*
 * Passes video requests and screen changes to the host activity, and holds one pending reward
 * until GrantReward runs it.
 */
#include "game/services/Constant.h"

#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Log.h"
#include "engine/device/Host.h"

namespace peelbox {

ENGINE_COMPONENT(Constant);

void Constant::OpenVideo(engine::Action onReward) {
    engine::LogInfo("openVideo");
    // Stored before the request goes out, because GrantReward runs whatever is stored, and without
    // a host it is called a few lines below.
    _rewardEvent = std::move(onReward);
    if (TalksToHost())
        engine::GetDevices().host.Call("openVideo", "");
    else
        GrantReward();
}

void Constant::ChangeState(HostState state) {
    const std::string code = std::to_string(static_cast<int>(state));
    engine::LogInfo("changeState{}", code);
    if (TalksToHost())
        engine::GetDevices().host.Call("changeState", code);
}

void Constant::GrantReward() {
    // A host that answers twice must not pay twice.
    engine::CallOnce(_rewardEvent);
}

bool Constant::TalksToHost() const {
    return !_isTest && engine::GetDevices().host.HasActivity();
}

} // namespace peelbox

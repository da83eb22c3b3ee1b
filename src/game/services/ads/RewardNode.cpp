/*
 * Carries a reward from the host to the game. Waking subscribes to the host's messages, the exact
 * text "RewardSuccess" leads to a grant through `Constant`, if it has an instance, and other
 * messages are ignored.
 */
#include "game/services/ads/RewardNode.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "game/services/Constant.h"

namespace peelbox {

ENGINE_COMPONENT(RewardNode);

void RewardNode::RewardSuccess() {
    engine::LogInfo("RewardSuccess");
    if (Constant* bridge = Constant::TryGetInstance())
        bridge->GrantReward();
}

void RewardNode::OnWake() {
    GetNode().KeepAcrossScenes();
    engine::GetDevices().host.MessageReceived().Connect(this, &RewardNode::OnHostMessage);
}

void RewardNode::OnHostMessage(std::string_view message) {
    if (message == "RewardSuccess")
        RewardSuccess();
}

} // namespace peelbox

#include "game/services/network/InternetUtils.h"

#include "engine/device/Network.h"
#include "engine/scene/World.h"

#include <future>

namespace peelbox {
namespace {

constexpr float TimeoutSeconds = 2;
constexpr int NoContent = 204;
constexpr int FirstErrorStatus = 400;

} // namespace

bool InternetUtils::IsInternetEnabled(const std::string& address) {
    const std::optional<int> status = engine::GetDevices().network.Probe(address, TimeoutSeconds);
    return status && *status < FirstErrorStatus;
}

engine::Task<bool> InternetUtils::IsInternetEnabledAsync(std::string address) {
    // The HTTP client can only block, so it does that aside. It touches nothing of the world there.
    std::future<std::optional<int>> status =
        std::async(std::launch::async, &engine::Network::Probe, &engine::GetDevices().network, address, TimeoutSeconds);
    while (status.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await engine::NextFrame();
    co_return status.get() == NoContent;
}

} // namespace peelbox

#pragma once

#include "engine/device/Network.h"

namespace engine {

class SystemNetwork : public Network {
public:
    /// Whether an interface other than loopback is up and has an address.
    bool IsReachable() const override;
    /// Follows no redirect, so that a hotel's sign-in page is not taken for the answer.
    std::optional<int> Probe(const std::string& url, float timeoutSeconds) override;
};

} // namespace engine

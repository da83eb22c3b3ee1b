#pragma once

#include <optional>
#include <string>

namespace engine {

class Network {
public:
    virtual ~Network() = default;

    /// Whether the device has a way out at all; sends nothing.
    virtual bool IsReachable() const = 0;
    /// The HTTP status that `url` answers a GET with, or nothing when it does not. Blocks for up to the timeout.
    virtual std::optional<int> Probe(const std::string& url, float timeoutSeconds) = 0;
};

} // namespace engine

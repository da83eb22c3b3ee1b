/*
 * Answers two questions about the network: whether some interface could carry traffic, and what
 * status a URL returns. IsReachable looks only at the local interfaces and sends nothing. Probe
 * makes a real GET request but needs just the status, so it hangs up before the body.
 */
#include "engine/device/desktop/SystemNetwork.h"

#include "engine/core/ScopeExit.h"

#include <httplib.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace engine {
namespace {

bool LeadsOut(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

} // namespace

bool SystemNetwork::IsReachable() const {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0)
        return false;
    const ScopeExit release([links] { freeifaddrs(links); });
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        if (LeadsOut(*link))
            return true;
    }
    return false;
}

std::optional<int> SystemNetwork::Probe(const std::string& url, float timeoutSeconds) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return std::nullopt;
    const std::size_t pathStart = url.find('/', url.find("//") + 2);
    const std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);

    std::optional<int> status;
    try {
        httplib::Client client(url.substr(0, pathStart));
        // Connecting and waiting for the answer share the time.
        const std::chrono::duration<float> half(timeoutSeconds / 2);
        client.set_connection_timeout(half);
        client.set_read_timeout(half);
        client.set_write_timeout(half);
        // Returning false cancels the request, which leaves the result without a response, so the
        // status is stored here first.
        const auto takeStatusAndHangUp = [&](const httplib::Response& response) {
            status = response.status;
            return false;
        };
        const httplib::Result result = client.Get(path, takeStatusAndHangUp, [](const char*, size_t) { return false; });
        return result ? result->status : status;
    } catch (const std::logic_error&) {
        // The port is no number that fits.
        return std::nullopt;
    }
}

} // namespace engine

/*
 * Checks internet probes against real sockets, and the watchdog and consent flow against scripted
 * ones. A small server on its own thread answers with a chosen status, and each address is probed
 * both by the blocking call and by the routine. The watchdog and consent tests use the scripted
 * world and record the callbacks they receive.
 */
#include "engine/device/desktop/SystemNetwork.h"
#include "game/services/network/ConsentService.h"
#include "game/services/network/InternetUtils.h"
#include "game/services/network/InternetWatchdog.h"
#include "game/services/network/UMPManager.h"
#include "support/WorldTest.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

namespace peelbox {
namespace {

/// Answers every request on a free loopback port with one status.
class LoopbackServer {
public:
    // Port 0 lets the system choose a free port, which getsockname writes back into the address
    // for the URL. The thread starts last, once the socket is listening.
    explicit LoopbackServer(int status) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(_socket, generic, size) == 0 && listen(_socket, 1) == 0 &&
                    getsockname(_socket, generic, &size) == 0);
        _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/generate_204";
        _thread = std::thread(&LoopbackServer::Serve, this,
                              "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: 0\r\n\r\n");
    }

    ~LoopbackServer() {
        // Shutting down the socket makes the waiting accept fail, which ends the loop in Serve.
        // The socket is closed only after the join, so the thread never uses a closed descriptor.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    const std::string& Url() const { return _url; }

private:
    void Serve(const std::string& answer) const {
        for (int client = accept(_socket, nullptr, nullptr); client >= 0; client = accept(_socket, nullptr, nullptr)) {
            std::array<char, 1024> request{};
            // MSG_NOSIGNAL keeps a client that has already hung up from ending the process with
            // SIGPIPE.
            if (recv(client, request.data(), request.size(), 0) > 0)
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    int _socket;
    std::string _url;
    std::thread _thread;
};

// The URL is taken by value so that the coroutine owns a copy while suspended. The answer must
// outlive the routine.
engine::Routine ProbeInto(std::string url, bool* answer) {
    *answer = co_await InternetUtils::IsInternetEnabledAsync(url);
}

TEST(Probes, AskARealServer) {
    // All devices are scripted except the network, which is real. The world is declared last and
    // so is destroyed before the devices it uses.
    engine::ScriptedDevices scripted;
    engine::SystemNetwork network;
    engine::World world({scripted.clock, scripted.display, scripted.input, scripted.store, scripted.audio,
                         scripted.vibrator, scripted.host, network},
                        1);
    const auto probeBothWays = [&](const std::string& url) {
        bool answer = false;
        // The routine advances only while frames run, so the loop turns them until it has ended.
        for (const auto probe = engine::StartRoutine(nullptr, ProbeInto(url, &answer)); probe.IsRunning();)
            world.RunFrame();
        return std::pair(InternetUtils::IsInternetEnabled(url), answer);
    };

    // The temporary server lives until the end of the whole expression, long enough for both
    // probes.
    EXPECT_EQ(probeBothWays(LoopbackServer(204).Url()), std::pair(true, true));
    // The two ways differ on 200: the blocking call accepts it, while the routine does not.
    EXPECT_EQ(probeBothWays(LoopbackServer(200).Url()), std::pair(true, false));
    EXPECT_EQ(probeBothWays(LoopbackServer(500).Url()), std::pair(false, false));
    // The URL is copied and the server is gone by the end of this line, so nothing listens on the
    // port any more.
    const std::string closedPort = LoopbackServer(204).Url();
    EXPECT_EQ(probeBothWays(closedPort), std::pair(false, false));
}

using NetworkTest = WorldTest;

TEST_F(NetworkTest, TheWatchdogReportsChangesAndProbesOnlyWithoutANetwork) {
    Instantiate(R"({"InternetWatchdog": {"checkTimer": 1, "probeAddress": "http://localhost/generate_204"}})");
    std::vector<bool> changes;
    InternetWatchdog::Instance().InternetStatusChanged().Connect(nullptr,
                                                                 [&](bool connected) { changes.push_back(connected); });
    // Covers several checks at one per second, and none of them may probe while the network is
    // reachable.
    RunSeconds(3.5f);
    EXPECT_TRUE(devices.network.probed.empty());
    devices.network.reachable = false;
    RunSeconds(2);
    // The first status counts as a change. Two probes follow the loss, yet false is reported once,
    // because it does not change again.
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
    EXPECT_EQ(devices.network.probed.size(), 2);
}

TEST_F(NetworkTest, ConsentPausesForTheFormAndCallsBackEvenWhenItFails) {
    struct Unreliable : ConsentService {
        // Answers within the call itself, so the order is complete when InitUMP returns.
        void Update(const ConsentRequest&, const Completion& onComplete) override { onComplete(error); }
        std::optional<std::string> error;
    };
    auto& service = static_cast<Unreliable&>(world->Install<ConsentService>(std::make_unique<Unreliable>()));
    const auto runFlow = [] {
        std::string order;
        UMPManager::Instance().InitUMP([&] { order += "done "; }, [&] { order += "pause "; },
                                       [&] { order += "resume"; });
        return order;
    };
    EXPECT_EQ(runFlow(), "pause done resume");
    service.error = "offline";
    // On an error there is neither a pause nor a resume, but the caller is still told that the
    // flow is done.
    EXPECT_EQ(runFlow(), "done ");
    EXPECT_EQ(TakeErrors("Error: offline"), 1);
}

} // namespace
} // namespace peelbox

#pragma once

#include <cstdint>

namespace engine {

/// Keeps one of SDL's subsystems running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool IsRunning() const { return _running; }

private:
    std::uint32_t _flag;
    bool _running;
};

} // namespace engine

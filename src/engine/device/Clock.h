#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the application started; never goes back, and runs on while the application is paused.
    virtual double MonotonicSeconds() const = 0;
    /// The wall clock, in microseconds since 1970 in universal time. The player can set it back.
    virtual std::int64_t UniversalMicroseconds() const = 0;
    /// How many seconds local time is ahead of universal time.
    virtual int LocalOffsetSeconds() const = 0;
};

} // namespace engine

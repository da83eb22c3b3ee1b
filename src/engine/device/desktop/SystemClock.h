/*
 * Tells the time from the operating system, with monotonic seconds counted from the moment of
 * construction.
 */
#pragma once

#include "engine/device/Clock.h"

namespace engine {

class SystemClock : public Clock {
public:
    SystemClock();

    double MonotonicSeconds() const override;
    std::int64_t UniversalMicroseconds() const override;
    int LocalOffsetSeconds() const override;

private:
    double _startedAt;
};

} // namespace engine

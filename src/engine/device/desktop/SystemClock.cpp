/*
 * Reads the system's clocks. Monotonic time counts from this object's construction, while
 * universal time and the local offset follow the system's settings and so can jump.
 */
#include "engine/device/desktop/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

/// Unlike `std::chrono::steady_clock`, this runs on while the machine sleeps.
double SecondsSinceBoot() {
    std::timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

SystemClock::SystemClock() : _startedAt(SecondsSinceBoot()) {}

double SystemClock::MonotonicSeconds() const {
    return SecondsSinceBoot() - _startedAt;
}

std::int64_t SystemClock::UniversalMicroseconds() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included, so two hours ahead gives 7200.
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace engine

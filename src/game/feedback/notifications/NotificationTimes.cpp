/*
 * Splits a number of seconds into whole days and a time of day, and formats the two as a date
 * stamp or an interval.
 */
#include "game/feedback/notifications/NotificationTimes.h"

#include "game/framework/TimeStamps.h"

#include <fmt/core.h>

#include <chrono>

namespace peelbox {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct DaysAndTime {
    std::chrono::days days;
    std::chrono::hh_mm_ss<Ticks> time;
};

DaysAndTime SplitDays(double seconds) {
    // Rounded before the split, so 3599.9999999 reads 01:00:00 and not 00:59:59.
    const auto ticks = std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
    // Rounding down keeps the time of day from going negative: -1 second is day -1 at 23:59:59.
    const auto days = std::chrono::floor<std::chrono::days>(ticks);
    return {days, std::chrono::hh_mm_ss<Ticks>(ticks - days)};
}

std::string ClockText(const std::chrono::hh_mm_ss<Ticks>& time) {
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace

std::string DeliveryTimeText(double stamp) {
    const auto [days, time] = SplitDays(stamp);
    const double midnight = static_cast<double>(days.count()) * SecondsPerDay;
    // Seven digits fit because a tick is a ten-millionth of a second: half a second prints
    // 5000000.
    return fmt::format("{}T{}.{:07}", DateText(midnight), ClockText(time), time.subseconds().count());
}

std::string IntervalText(double seconds) {
    const auto [days, time] = SplitDays(seconds);
    return days.count() == 0 ? ClockText(time) : fmt::format("{}.{}", days.count(), ClockText(time));
}

} // namespace peelbox

/*
 * Derives days, weeks and display texts from the local seconds that GetTimeStamp reads off the
 * device clock. Calendar questions turn a stamp into a whole local day, do their sums in days and
 * turn the result back into seconds. The text functions split a count of seconds with Duration
 * instead.
 */
#include "game/framework/TimeStamps.h"

#include "engine/device/Clock.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <chrono>

namespace peelbox {

using namespace engine;

namespace {

constexpr int DaysPerWeek = 7;

std::chrono::local_days DayOf(double stamp) {
    // Rounding down rather than towards zero keeps stamps before 1970 on the right day: -1 belongs
    // to day -1, not day 0.
    return std::chrono::local_days(std::chrono::days(FloorToInt(stamp / SecondsPerDay)));
}

std::chrono::local_days Today() {
    return DayOf(GetTimeStamp());
}

double StampOf(std::chrono::local_days day) {
    return static_cast<double>(day.time_since_epoch().count()) * SecondsPerDay;
}

// Splits seconds without a limit on the hours: 3725 gives 1, 2 and 5, as 3725 % 3600 is 125 and
// 125 / 60 is 2, while 90000 gives 25 hours.
struct Duration {
    explicit Duration(int total)
        : hours(total / SecondsPerHour),
          minutes(total % SecondsPerHour / SecondsPerMinute),
          seconds(total % SecondsPerMinute) {}

    int hours;
    int minutes;
    int seconds;
};

} // namespace

double GetTimeStamp() {
    const Clock& clock = GetDevices().clock;
    return static_cast<double>(clock.UniversalMicroseconds()) / 1e6 + clock.LocalOffsetSeconds();
}

double GetTimeStampMidNight() {
    return StampOf(Today());
}

double GetTimeStampNextMidNight() {
    return GetTimeStampMidNight() + SecondsPerDay;
}

double GetTimeStampFromEndOfWeek() {
    const std::chrono::local_days today = Today();
    // Sunday is encoded as 0, so a Sunday yields 7 and leads to the next one; a Wednesday, 3,
    // yields 4.
    const std::chrono::days untilSunday(DaysPerWeek - std::chrono::weekday(today).c_encoding());
    return StampOf(today + untilSunday) + SecondsPerDay - 1;
}

// Runs from about one day, late on a Saturday, to just under eight, early on a Sunday.
double GetTimeLeftUntilEndOfWeek() {
    return GetTimeStampFromEndOfWeek() - GetTimeStamp();
}

int GetCurrentWeekOfYear() {
    const std::chrono::local_days today = Today();
    const std::chrono::local_days newYear(std::chrono::year_month_day(today).year() / std::chrono::January / 1);
    // Weeks are counted from 1 January, whatever its weekday: 7 January is 6 / 7 + 1 = 1, and 8
    // January is 2.
    return static_cast<int>((today - newYear).count()) / DaysPerWeek + 1;
}

std::string DateText(double stamp) {
    const std::chrono::year_month_day date(DayOf(stamp));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string TimeFormat(float seconds) {
    const Duration time(TruncateToInt(seconds));
    if (time.hours <= 0)
        return fmt::format("{:02}:{:02}", time.minutes, time.seconds);
    return fmt::format("{:02}:{:02}:{:02}", time.hours, time.minutes, time.seconds);
}

std::string ConvertSecondToHour(double seconds, bool isShowHour, bool isShowMinute, bool isShowSecond) {
    // Dropping whole days first turns 90000 seconds into 3600, which reads "1H".
    const Duration time(TruncateToInt(std::fmod(seconds, SecondsPerDay)));
    const auto part = [](int value, bool isShown, char unit) {
        return isShown && value > 0 ? std::to_string(value) + unit : std::string();
    };
    return part(time.hours, isShowHour, 'H') + part(time.minutes, isShowMinute, 'M') +
           part(time.seconds, isShowSecond, 'S');
}

} // namespace peelbox

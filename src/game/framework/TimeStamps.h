#pragma once

#include <string>

// A time stamp is the seconds from 1970 to the local date and time, as if local time were universal. Saves hold such
// stamps, so they follow the player's clock and time zone wherever those are set.
namespace peelbox {

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 60 * SecondsPerMinute;
constexpr int SecondsPerDay = 24 * SecondsPerHour;

double GetTimeStamp();
/// The start of today.
double GetTimeStampMidNight();
double GetTimeStampNextMidNight();
/// The last second of the first Sunday after today.
double GetTimeStampFromEndOfWeek();
/// In seconds.
double GetTimeLeftUntilEndOfWeek();
/// 1 for the first seven days of January, up to 53.
int GetCurrentWeekOfYear();

/// "2026-01-31".
std::string DateText(double stamp);
/// "04:05", or "01:02:05" from an hour on.
std::string TimeFormat(float seconds);
/// "1H2M5S", without whole days and without any part that is zero.
std::string ConvertSecondToHour(double seconds, bool isShowHour = true, bool isShowMinute = true,
                                bool isShowSecond = true);

} // namespace peelbox

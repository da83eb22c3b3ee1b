#pragma once

#include <string>

namespace peelbox {

/// A time stamp in ISO 8601: "2026-01-01T11:00:00.0000000".
std::string DeliveryTimeText(double stamp);
/// "01:00:00", or "1.00:00:00" from a day on.
std::string IntervalText(double seconds);

} // namespace peelbox

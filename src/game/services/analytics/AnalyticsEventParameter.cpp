/*
 * Writes an event as one log line. The first parameter brings the opening bracket, so an empty
 * list leaves the bare name.
 */
#include "game/services/analytics/AnalyticsEventParameter.h"

namespace peelbox {

std::string DescribeEvent(std::string_view name, const AnalyticsEventParameters& parameters) {
    std::string list;
    for (const AnalyticsEventParameter& parameter : parameters)
        list += (list.empty() ? " [" : ", ") + parameter.ToString();
    return fmt::format("{}{}{}", name, list, list.empty() ? "" : "]");
}

} // namespace peelbox

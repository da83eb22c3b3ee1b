#pragma once

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <string>
#include <vector>

namespace peelbox {

/// A named value that goes with a tracking event.
struct AnalyticsEventParameter {
    template <class Value>
    AnalyticsEventParameter(std::string parameterName, const Value& anyValue)
        : name(std::move(parameterName)), value(fmt::format("{}", anyValue)) {}
    AnalyticsEventParameter(std::string parameterName, bool flag)
        : name(std::move(parameterName)), value(engine::BoolText(flag)) {}

    std::string ToString() const { return name.empty() ? value : name + "=" + value; }

    std::string name;
    std::string value;
};

using AnalyticsEventParameters = std::vector<AnalyticsEventParameter>;

/// An event as the log shows it: "name", or "name [a=1, b=2]".
std::string DescribeEvent(std::string_view name, const AnalyticsEventParameters& parameters);

} // namespace peelbox

#pragma once

#include "game/data/sheets/Rows.h"
#include "game/trays/ColorTray.h"

#include <memory>
#include <string>

// How the tray system writes its state in log lines.
namespace peelbox {

std::string_view DescribeColor(std::optional<TapeColorName> color, std::string_view none = "null");
/// The names with commas between them.
std::string JoinColors(std::span<const TapeColorName> colors);
/// The same, but "<empty>" for none.
std::string DescribeColors(std::span<const TapeColorName> colors);
std::string DescribeCounts(const PerColor& counts);
std::string DescribeStuckPoint(const std::optional<LevelProgress>& point);
std::string DescribeTrays(std::span<const std::shared_ptr<ColorTray>> trays);

/// Adds `item` to a list in a log line.
void AppendItem(std::string& list, std::string_view separator, std::string_view item);

} // namespace peelbox

/*
 * Turns tray state into compact text for log lines: colours, per-colour counts, level progress and
 * whole tray rows. The list builders share AppendItem, which puts in the separators, and name
 * colours through DescribeColor. Missing or empty values come out as visible words, so a log line
 * shows that they were absent.
 */
#include "game/trays/TrayLog.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "game/trays/TrayVisual.h"

namespace peelbox {

void AppendItem(std::string& list, std::string_view separator, std::string_view item) {
    // An empty list marks the first item, which gets no separator: "a" and then "b" with a comma
    // give "a,b".
    if (!list.empty())
        list += separator;
    list += item;
}

std::string_view DescribeColor(std::optional<TapeColorName> color, std::string_view none) {
    return color ? engine::EnumName(*color) : none;
}

std::string JoinColors(std::span<const TapeColorName> colors) {
    std::string text;
    for (const TapeColorName color : colors)
        AppendItem(text, ",", DescribeColor(color));
    return text;
}

std::string DescribeColors(std::span<const TapeColorName> colors) {
    return colors.empty() ? "<empty>" : JoinColors(colors);
}

std::string DescribeCounts(const PerColor& counts) {
    std::string text;
    // Goes through every tape colour, so colours with a count of zero are listed too.
    for (const TapeColorName color : EveryTapeColor)
        AppendItem(text, ",", fmt::format("{}:{}", DescribeColor(color), counts[color]));
    return text;
}

std::string DescribeStuckPoint(const std::optional<LevelProgress>& point) {
    return point ? fmt::format("priority={},min={},max={}", point->priority, point->minimum, point->maximum) : "<null>";
}

std::string DescribeTrays(std::span<const std::shared_ptr<ColorTray>> trays) {
    std::string text;
    // The number after the hash is the position in the span, counted from 0. Each pointer must be
    // set, as it is dereferenced unchecked.
    for (int i = 0; i < engine::Count(trays); ++i) {
        const ColorTray& tray = *trays[i];
        // A tray without a view and one whose view is switched off in the scene both read as
        // "inactive".
        const bool isShown = tray.Visual() && tray.Visual()->GetNode().IsActiveInScene();
        AppendItem(text, " | ",
                   fmt::format("#{}:{},count={},locked={},full={},visual={}", i, DescribeColor(tray.Color(), "None"),
                               tray.CurrentTapeCount(), engine::BoolText(tray.IsLocked()),
                               engine::BoolText(tray.IsFull()), isShown ? "active" : "inactive"));
    }
    return trays.empty() ? "<empty>" : text;
}

} // namespace peelbox

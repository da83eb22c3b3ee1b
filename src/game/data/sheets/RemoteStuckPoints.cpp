/*
 * Reads the JSON text of the remote settings into one entry per level, each with its list of
 * progress steps, taking absent numbers as 0 and skipping null items.
 */
#include "game/data/sheets/RemoteStuckPoints.h"

#include "engine/core/Fields.h"

namespace peelbox {

using namespace engine;

namespace {

constexpr std::size_t ShortestText = 10;

/// The items of the list under `key`, less its nulls; none when there is no list.
std::vector<Data> ItemsOf(const Data& object, std::string_view key) {
    const std::optional<Data> list = object.Find(key);
    std::vector<Data> items = list && !list->IsNull() ? list->Items() : std::vector<Data>();
    std::erase_if(items, [](const Data& item) { return item.IsNull(); });
    return items;
}

CloneTapeStuckPoint ReadLevel(const Data& entry) {
    CloneTapeStuckPoint points{.level = entry.Get("Level", 0)};
    for (const Data& point : ItemsOf(entry, "Progresses")) {
        // Filled by position, so the order here must match that of the members of `LevelProgress`.
        points.progresses.push_back(
            {point.Get("Progress", 0), point.Get("Minimum", 0), point.Get("Maximum", 0), point.Get("Priority", 0)});
    }
    return points;
}

} // namespace

std::optional<std::vector<CloneTapeStuckPoint>> ParseRemoteStuckPoints(std::string_view text) {
    // "{}" is too short and gives no value, while {"data":[]}, at 11 characters, gives an empty
    // list; a caller can tell the two apart.
    if (text.size() < ShortestText)
        return std::nullopt;
    const Document document("spawn_point_test", text);
    std::vector<CloneTapeStuckPoint> levels;
    for (const Data& entry : ItemsOf(document.Root(), "data"))
        levels.push_back(ReadLevel(entry));
    return levels;
}

} // namespace peelbox

/*
 * Writes a Snapshot as fields of a JSON answer. A ToJson overload handles one kind of item, and
 * the template at the end turns a vector into an array by calling the overload that fits.
 */
#include "playtest/driver/SnapshotJson.h"

#include "playtest/driver/Snapshot.h"

#include <nlohmann/json.hpp>

namespace peelbox {

using namespace engine;

namespace {

// The empty string means "none" in a snapshot, and null says so plainly to the reader.
Json NameOrNull(const std::string& name) {
    return name.empty() ? Json() : Json(name);
}

Json PointOrNull(const std::optional<Vec2>& point) {
    // A pair of whole pixels: (12.6, 40.2) becomes [13, 40].
    return point ? Json{RoundToInt(point->x), RoundToInt(point->y)} : Json();
}

Json ToJson(const TraySnapshot& tray) {
    // `x` is rounded to two decimals: 1.234 becomes 123, then 1.23.
    return {{"color", NameOrNull(tray.color)},
            {"count", tray.count},
            {"locked", tray.locked},
            {"x", RoundToInt(tray.x * 100) / 100.0}};
}

Json ToJson(const SlotSnapshot& slot) {
    return {{"color", NameOrNull(slot.color)}, {"locked", slot.locked}};
}

Json ToJson(const TapeSnapshot& tape) {
    // Unlike a tray's or a slot's, a missing colour stays an empty string here.
    return {{"name", tape.name}, {"color", tape.color}, {"blocked", tape.blocked}, {"at", PointOrNull(tape.at)}};
}

Json ToJson(const ButtonSnapshot& button) {
    return {{"name", button.name}, {"at", PointOrNull(button.at)}};
}

template <class Item>
Json ToJson(const std::vector<Item>& items) {
    // Starts as an array, so no items give [] and not null.
    Json list = Json::array();
    for (const Item& item : items)
        list.push_back(ToJson(item));
    return list;
}

} // namespace

// Adds to the object it is given, so what is already there, such as "ok", stays.
void WriteSnapshot(const Snapshot& snapshot, Json& json) {
    json["scene"] = snapshot.scene;
    json["screens"] = snapshot.screens;
    if (snapshot.hasProfile) {
        json["level"] = snapshot.level;
        json["realLevel"] = snapshot.realLevel;
        json["coins"] = snapshot.coins;
        json["energy"] = snapshot.energy;
        json["hammer"] = snapshot.hammer;
        json["scissor"] = snapshot.scissor;
        json["broom"] = snapshot.broom;
    }
    // Null outside a level. The counters and lists below are written all the same, so check this
    // field before reading them.
    json["gameState"] = NameOrNull(snapshot.gameState);
    json["completedTapes"] = snapshot.completedTapes;
    json["totalTapes"] = snapshot.totalTapes;
    json["busy"] = snapshot.busy;
    json["trays"] = ToJson(snapshot.trays);
    json["queue"] = ToJson(snapshot.queue);
    json["tapes"] = ToJson(snapshot.tapes);
    json["buttons"] = ToJson(snapshot.buttons);
    json["texts"] = snapshot.texts;
    json["drawCalls"] = snapshot.drawCalls;
    json["nodes"] = snapshot.nodes;
}

} // namespace peelbox

/*
 * Converts junction overrides between lists side by side, which are what gets stored, and maps by
 * junction id, which are easier to look up. Lists filled from a map have unique keys in sorted
 * order.
 */
#include "game/tape/authoring/TapeJunctions.h"

namespace peelbox {
namespace {

template <class Value>
std::map<std::string, Value> Zip(const std::vector<std::string>& keys, const std::vector<Value>& values) {
    std::map<std::string, Value> table;
    // The sizes are compared in the loop's condition, so three keys with two values give an empty
    // map, not a partial one.
    for (std::size_t i = 0; keys.size() == values.size() && i < keys.size(); ++i)
        table[keys[i]] = values[i];
    return table;
}

} // namespace

JunctionPositions TapeJunctionOverrides::ToDictionary() const {
    return Zip(keys, values);
}

JunctionOffsets TapeJunctionOverrides::ToOffsetDictionary() const {
    return Zip(keys, offsets);
}

void TapeJunctionOverrides::FromDictionary(const JunctionPositions& positions) {
    Clear();
    for (const auto& [key, position] : positions) {
        keys.push_back(key);
        values.push_back(position);
    }
}

void TapeJunctionOverrides::FromDictionaryWithOffset(const JunctionPositions& positions,
                                                     const JunctionOffsets& offsetTable) {
    FromDictionary(positions);
    // Goes by the keys, not by the table, so each offset lands at its key's index and offsets of
    // unknown junctions are dropped.
    for (const std::string& key : keys)
        offsets.push_back(offsetTable.contains(key) ? offsetTable.at(key) : 0);
}

} // namespace peelbox

#pragma once

#include "game/data/save/UserData.h"

// The texts that the save system stores: compact JSON, whose keys and their order are fixed.
namespace peelbox {

/// NaN is written as 0, and infinity as the largest number.
std::string ToJson(const UserData& data);
std::string ToJson(const std::vector<std::string>& list);

/// Unknown keys are ignored, and the text "null" is no record. Throws for what is not JSON or is of the wrong kind.
std::optional<UserData> ParseUserData(std::string_view json);
/// Leaves out nulls. Throws like `ParseUserData`.
std::vector<std::string> ParseStringList(std::string_view json);

} // namespace peelbox

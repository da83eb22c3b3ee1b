#pragma once

#include "soak/inputs/BadInputs.h"

// What the game reads from the key-value store.
namespace peelbox::soak {

std::vector<std::string> RecordSamples(const Content& content);
/// Only reads and writes the record, and so tries many more inputs than `FeedSave`.
void FeedRecord(std::string_view input, const Content& content);
/// Starts the game on the record. It must come to a level that can be played, without an error line.
void FeedSave(std::string_view input, const Content& content);

std::vector<std::string> SettingsSamples(const Content& content);
/// Starts the game with each line "KEY VALUE" in the store. It must come to a level, or else log an error.
void FeedSettings(std::string_view input, const Content& content);

} // namespace peelbox::soak

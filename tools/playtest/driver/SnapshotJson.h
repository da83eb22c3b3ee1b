#pragma once

#include "engine/core/Data.h"

namespace peelbox {

struct Snapshot;

/// Adds the snapshot's fields to the object `json`, leaving out those that mean nothing at present.
void WriteSnapshot(const Snapshot& snapshot, engine::Json& json);

} // namespace peelbox

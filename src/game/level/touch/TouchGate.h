#pragma once

namespace peelbox {

/// Whether the model takes touches: the level is being played and has not locked them. Open outside a level too.
bool IsTouchOpen();

} // namespace peelbox

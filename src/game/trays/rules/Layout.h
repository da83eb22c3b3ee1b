#pragma once

#include <array>
#include <vector>

// Where trays and slots stand, as x from the middle of the screen.
namespace peelbox {

/// The four places of the row on the level that the player is shown. The first level uses only two.
std::array<float, 4> TrayRowXs(int level);

/// Where `trayCount` trays close ranks to; empty when they stay where they are.
std::vector<float> GetNewTrayTargetXs(int trayCount, int level);

/// A centred row of `count` slots.
std::vector<float> CalculateQueuePositions(int count, float spacing);

} // namespace peelbox

#pragma once

#include <map>
#include <string>

/// Measurements by name. Times are in milliseconds, and memory in megabytes.
using Figures = std::map<std::string, double>;

/// On the system's steady clock, which is the same in every process.
double NowMilliseconds();

// Each of these must have a process to itself.

/// `firstFrameAt` and `peakMemory` of a window that draws bare frames.
Figures StartBareWindow();
/// `firstFrameAt` of the game, counting only a frame that shows something.
Figures StartGame();
/// What frames cost at home and on the heaviest level, and what that takes to load.
Figures PlayHeaviestLevel();
/// `peakMemory`, and `growth` over many level loads.
Figures LoadManyLevels();
/// `saveAt1000` and `saveAt5000`: what one save takes when the player has reached that level.
Figures SaveAtLevels();

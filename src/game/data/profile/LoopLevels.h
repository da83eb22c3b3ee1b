#pragma once

#include "game/data/LoopDifficulty.h"
#include "game/data/save/OrderedMap.h"
#include "game/data/sheets/Rows.h"

#include <optional>
#include <span>

namespace engine {
class Random;
}

// Past the last authored level, each level number replays an earlier level, by a repeating pattern of difficulties.
namespace peelbox {

constexpr int PatternLength = 10;

/// A level number's place in the pattern, from 1; 0 for an authored level.
int LoopMilestone(int level, int maxLevel);
/// The pattern repeats; `Normal` for a milestone below 1.
LoopDifficulty GetDifficultyAtMilestone(int milestone);

/// The authored levels that a loop level can be.
struct LoopCandidates {
    std::span<const engine::Asset<LevelItem>> rows;
    int maxLevel = 0;
    std::vector<int> excluded;
};

/// In the rows' order, less the `recent` ones; of any difficulty when none is given.
std::vector<int> LoopPool(const LoopCandidates& candidates, std::optional<LoopDifficulty> difficulty,
                          std::span<const int> recent = {});
/// Gives up avoiding the recent levels, and then the difficulty, rather than pick nothing; level 1 is the last resort.
int PickLoopLevel(const LoopCandidates& candidates, LoopDifficulty difficulty, std::span<const int> recent,
                  engine::Random& dice);
/// Appends `level` and forgets the oldest beyond what the difficulty remembers.
void RecordRecentLevel(std::vector<int>& recent, LoopDifficulty difficulty, int level);

/// The authored level to go on with after a load: the history's for `level`, or else for the nearest number below.
int RestoreRealLevel(int level, int maxLevel, const OrderedMap<int, int>& history);

} // namespace peelbox

/*
 * Chooses which authored level stands behind a number past the last one. The number gives a
 * milestone, the milestone a difficulty, and PickLoopLevel draws from the rows that suit it. The
 * caller owns the recent list and the history, passes them in, and records the pick with
 * RecordRecentLevel.
 */
#include "game/data/profile/LoopLevels.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"

#include <array>

namespace peelbox {

using namespace engine;
using enum LoopDifficulty;

namespace {

constexpr std::array<LoopDifficulty, PatternLength> DifficultyPattern{Normal, Normal, Hard, Normal, Hard,
                                                                      Hard,   Normal, Hard, Hard,   SuperHard};

int RecentLevelTrackCount(LoopDifficulty difficulty) {
    // The list is shared by no rule here: each call trims whatever list it is given to this
    // length.
    return difficulty == SuperHard ? 2 : 3;
}

} // namespace

int LoopMilestone(int level, int maxLevel) {
    // With maxLevel 50, level 51 is milestone 1, 60 is 10, and 61 is 1 again.
    return level > maxLevel ? (level - maxLevel - 1) % PatternLength + 1 : 0;
}

LoopDifficulty GetDifficultyAtMilestone(int milestone) {
    // Milestones count from 1 and the array from 0: milestone 13 reads index 2, which is Hard.
    return milestone >= 1 ? DifficultyPattern[(milestone - 1) % PatternLength] : Normal;
}

std::vector<int> LoopPool(const LoopCandidates& candidates, std::optional<LoopDifficulty> difficulty,
                          std::span<const int> recent) {
    std::vector<int> pool;
    for (const Asset<LevelItem>& row : candidates.rows) {
        const bool suits = !difficulty || row->difficulty == static_cast<int>(*difficulty);
        const bool isBarred = Contains(candidates.excluded, row->level) || Contains(recent, row->level);
        if (suits && !isBarred && row->level <= candidates.maxLevel)
            pool.push_back(row->level);
    }
    return pool;
}

int PickLoopLevel(const LoopCandidates& candidates, LoopDifficulty difficulty, std::span<const int> recent,
                  Random& dice) {
    std::vector<int> pool = LoopPool(candidates, difficulty, recent);
    // Each retry drops one wish, first the recent levels and then the difficulty. Excluded levels
    // and those above maxLevel stay barred throughout.
    if (pool.empty())
        pool = LoopPool(candidates, difficulty);
    if (pool.empty())
        pool = LoopPool(candidates, std::nullopt);
    return pool.empty() ? 1 : dice.Pick(pool);
}

void RecordRecentLevel(std::vector<int>& recent, LoopDifficulty difficulty, int level) {
    recent.push_back(level);
    // Keeps the newest entries: 4, 7, 9 with 12 added and a limit of 3 becomes 7, 9, 12. The min
    // keeps a shorter list whole.
    recent.erase(recent.begin(), recent.end() - std::min(Count(recent), RecentLevelTrackCount(difficulty)));
}

int RestoreRealLevel(int level, int maxLevel, const OrderedMap<int, int>& history) {
    if (level <= maxLevel)
        return level;
    int nearest = 0;
    int realLevel = maxLevel;
    // Scans every entry, so the history need not be sorted. With 52 played as 14 and 55 as 20,
    // level 54 gives 14; with no number at or below it, maxLevel stands.
    for (const auto& [number, played] : history.Entries()) {
        if (number > nearest && number <= level) {
            nearest = number;
            realLevel = played;
        }
    }
    return std::max(realLevel, 1);
}

} // namespace peelbox

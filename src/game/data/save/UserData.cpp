/*
 * Builds the record that a new profile starts with, and packs moments into the stored date format
 * and unpacks them for comparing.
 */
#include "game/data/save/UserData.h"

#include "game/data/ID.h"

namespace peelbox {
namespace {

constexpr float StartingEnergy = 5;

constexpr std::int64_t TicksPerMicrosecond = 10;
constexpr std::int64_t TicksBefore1970 = 621'355'968'000'000'000;
constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t LocalTimeMark = std::uint64_t{1} << 63;

} // namespace

UserData NewUserData(bool music) {
    OrderedMap<int, ResourceData> resources;
    for (const ID id : {ID::Coin, ID::Energy, ID::Hammer, ID::Scissor, ID::Broom, ID::InfinityEnergy})
        resources[ToInt(id)].value = id == ID::Energy ? StartingEnergy : 0;
    // Optional members not named here stay absent and are saved as null, whereas the two empty
    // lists are saved as "[]".
    return {.resources = resources,
            .gameSettings = GameSettings{.vibration = true, .sfx = true, .music = music, .cameraSensitivity = 1},
            .tutorialInfo = TutorialInfo{.curTutId = 1, .curStepId = 1},
            .recentPlayedLevels = std::vector<int>(),
            .recentLoopLevels = std::vector<int>()};
}

std::int64_t ToBinaryDate(std::int64_t universalMicroseconds) {
    // One second after 1970 is 1,000,000 microseconds or 10,000,000 ticks, which makes
    // 621,355,968,010,000,000 before the mark is added.
    const auto ticks = static_cast<std::uint64_t>(TicksBefore1970 + universalMicroseconds * TicksPerMicrosecond);
    return static_cast<std::int64_t>((ticks & TicksMask) | LocalTimeMark);
}

std::int64_t BinaryDateTicks(std::int64_t binaryDate) {
    // The mark makes a stored value negative, so both top bits are cleared to leave a count that
    // grows with time.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(binaryDate) & TicksMask);
}

} // namespace peelbox

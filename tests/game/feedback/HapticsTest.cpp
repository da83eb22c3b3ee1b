/*
 * Checks how pattern data turns into vibration steps and when the vibrator is used at all. The
 * first test feeds patterns straight to HapticService and compares the steps that the test's
 * vibrator recorded. The second goes through PlayHaptic with the shipped patterns and the player's
 * setting.
 */
#include "game/data/profile/UserInfo.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/haptics/HapticService.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using HapticsTest = WorldTest;
using Steps = std::vector<engine::VibrationStep>;

TEST_F(HapticsTest, PlaysTheLastValidPatternOfAType) {
    const Steps earlier{{1, 1}};
    // Timings and amplitudes are paired by position. An empty entry is skipped, a filled array
    // goes before the text, the longer list is cut to the shorter, and 999 is limited to 255. The
    // last two cases are invalid, for want of amplitudes and for a blank entry, so the earlier
    // pattern plays.
    const std::pair<AndroidHapticData, Steps> cases[] = {
        {{"0, 30,,60 ", "0,200, 120"}, {{0, 0}, {30, 200}, {60, 120}}},
        {{"5", "6", {7}, {}}, {{7, 6}}},
        {{"10, 20, 30", "200"}, {{10, 200}}},
        {{"10", "999, 100"}, {{10, 255}}},
        {{"10", ""}, earlier},
        {{"10, ,20", "1, 2"}, earlier},
    };
    for (const auto& [data, steps] : cases) {
        const std::vector<HapticPattern> patterns{{HapticPatternType::Tape, {"1", "1"}},
                                                  {HapticPatternType::Tape, data}};
        HapticService::Initialize(std::make_shared<HapticPatternData>(patterns));
        HapticService::PlayPattern(HapticPatternType::Tape);
        EXPECT_EQ(devices.vibrator.played.back().steps, steps) << data.timingsInput;
        // -1 means that the pattern is not repeated.
        EXPECT_EQ(devices.vibrator.played.back().repeatFrom, -1);
    }
    HapticService::PlayPattern(HapticPatternType::ItemDisabled);
    EXPECT_EQ(CountLogLines("Haptic pattern not found: ItemDisabled"), 1);
}

TEST_F(HapticsTest, EveryTypeInUseIsFeltUnlessThePlayerHasVibrationOff) {
    using enum HapticPatternType;
    Instantiate(R"({"HapticManager": {"hapticPatterns": "sounds/haptics"}})");
    for (const bool on : {true, false}) {
        UserInfo::Instance().Settings().vibration = on;
        for (const auto type : {ButtonClicked, ResourceCollected, PopupOpened, ClickBoosterHammer, ClickBoosterScissors,
                                ClickBoosterBroom, TrayComplete}) {
            devices.vibrator.played.clear();
            PlayHaptic(type);
            // The bool compares as a number: one vibration when on, none when off.
            EXPECT_EQ(devices.vibrator.played.size(), on) << engine::EnumName(type);
        }
    }
}

} // namespace
} // namespace peelbox

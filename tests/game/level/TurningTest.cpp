/*
 * Checks the arithmetic that converts a drag into a turn and lets the turn run on after release.
 * No world is needed, as time is passed in as an age and a frame length.
 */
#include "game/level/touch/Turning.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace peelbox;

namespace {

constexpr float Frame = 1.0f / 60;

Vec2 DragAt(float degrees) {
    return 50.0f * Vec2(std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree));
}

TEST(Turning, ADragIsSnappedCappedAndRampedIn) {
    struct Case {
        TurnTuning tuning;
        Vec2 drag;
        Vec2 turn;
    };
    // A drag (x, y) turns by (y, -x) times the speed, so (3, 4) at speed 2 gives (8, -6). Four
    // segments snap 30 degrees to 0 and 50 to 90. An age of 0.1 s within a start inertia of 0.2 s
    // halves 50 to 25.
    const Case cases[] = {
        {{.rotationSpeed = 2}, {3, 4}, {8, -6}},
        {{.rotationSpeed = 1, .directionSegments = 4}, DragAt(30), {0, -50}},
        {{.rotationSpeed = 1, .directionSegments = 4}, DragAt(50), {50, 0}},
        {{.rotationSpeed = 1, .maxSpeedValue = 30}, {0, 50}, {30, 0}},
        {{.rotationSpeed = 1, .startInertia = 0.2f}, {0, 50}, {25, 0}},
    };
    for (const auto& [tuning, drag, turn] : cases)
        EXPECT_LT(glm::distance(Swipe().Turn(tuning, drag, /*age=*/0.1f, Frame), turn), 1e-3f) << turn.x;
}

TEST(Turning, ADragSpeedsUpUntilItChangesDirection) {
    const TurnTuning tuning{.rotationSpeed = 1, .swipeAcceleration = 2};
    Swipe swipe;
    EXPECT_FLOAT_EQ(swipe.Turn(tuning, {0, 10}, 1, 0.5f).x, 10);
    // The half second before adds 2 * 0.5 = 1 to the factor, which doubles the turn. Reversing the
    // drag sets it back to 1.
    EXPECT_FLOAT_EQ(swipe.Turn(tuning, {0, 10}, 1, 0.5f).x, 20);
    EXPECT_FLOAT_EQ(swipe.Turn(tuning, {0, -10}, 1, 0.5f).x, -10);
}

TEST(Turning, MomentumDiesAwayWithinTwiceItsInertia) {
    EXPECT_FALSE(Momentum({0, 1}).IsRunning());
    Momentum momentum({0, 100'000});
    float degrees = 0;
    // 61 frames last just over 1 s, twice the inertia of 0.5 s.
    for (int frame = 0; frame < 61; ++frame)
        degrees += momentum.Advance(0.5f, Frame).y;
    EXPECT_FALSE(momentum.IsRunning());
    EXPECT_NEAR(degrees, 9200, 100);
}

} // namespace

/*
 * Pins down the conventions that other code relies on: handedness, the order of Euler turns,
 * rounding, and the bounds of random ranges. Rotations are mostly compared by what they do to a
 * vector, since different angles can describe the same turn.
 */
#include "engine/core/Math.h"

#include "engine/core/Random.h"
#include "support/Near.h"

#include <climits>
#include <set>

using namespace engine;

TEST(Math, RotationsAreLeftHandedAndApplyZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Forward, IsNear(Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Forward, IsNear(-Up));
    EXPECT_THAT(FromEuler({0, 0, 90}) * Right, IsNear(Up));
    // Z takes Right to Up, X takes Up to Forward, and Y takes Forward back to Right; another order
    // would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Right, IsNear(Right));
}

TEST(Math, EulerAnglesComeBackAsTheSameRotation) {
    EXPECT_THAT(ToEuler(FromEuler({-20, 30, 40})), IsNear(Vec3(340, 30, 40)));
    // At a pitch of 90 or -90 yaw and roll share an axis, so only the rotations are compared, not
    // the angles.
    for (const Vec3& angles : {Vec3(90, 30, 10), Vec3(-90, 200, 45), Vec3(170, 0, -100), Vec3(0)})
        EXPECT_LT(AngleBetween(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.05f);
}

TEST(Math, AimingWorksForDegenerateDirections) {
    EXPECT_THAT(LookRotation(Right, Forward) * Up, IsNear(Forward));
    for (const Vec3& direction : {Right, Up, -Up, Forward, -Forward}) {
        EXPECT_THAT(LookRotation(direction) * Forward, IsNear(direction));
        // For -Forward, the half turn has no single axis to be derived from the two directions.
        EXPECT_THAT(FromToRotation(Forward, direction) * Forward, IsNear(direction));
    }
}

TEST(Math, ConversionsToIntSaturateAndRoundHalvesToEven) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(FloorToInt(1e30), INT_MAX);
    EXPECT_EQ(CeilToInt(-1e30), INT_MIN);
    EXPECT_EQ(TruncateToInt(NAN), 0);
}

TEST(Random, RepeatsForASeedAndCoversItsRange) {
    EXPECT_EQ(Random(0).Next(), 0xe220a8397b1dcdafu);
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-2, 2));
    // The upper bound is left out, though an empty range below still returns its lower bound.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
}

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"
#include "tests/support/vector_matchers.h"

namespace {

auto AxesNear(const Matrix3& expected)
{
    return testing::FieldsAre(VectorNear(expected.right), VectorNear(expected.forward), VectorNear(expected.up));
}

TEST(Angles, OrdinaryOnesWrapByWholeTurns)
{
    EXPECT_EQ(geoWrapPi(4), 4 - 6.2831855f);
    EXPECT_EQ(geoWrapPi(-10), -10 + 6.2831855f + 6.2831855f);
    EXPECT_EQ(geoWrapPi(-1), -1);
    EXPECT_EQ(avnWrapDegrees(360), 0);
    EXPECT_EQ(avnWrapDegrees(-30), 330);
    EXPECT_EQ(avnWrapRadians(7), 7 - 6.2831855f);
}

TEST(Angles, EveryWrapEndsInsideItsRange)
{
    for (float size : {kPi, 1e-9f, 1e7f, 1e30f, FLT_MAX, INFINITY, NAN}) {
        for (float angle : {size, -size}) {
            EXPECT_LE(std::fabs(geoWrapPi(angle)), kPi) << angle;
            EXPECT_THAT(avnWrapRadians(angle), testing::AllOf(testing::Ge(0), testing::Lt(kTwoPi))) << angle;
            EXPECT_THAT(avnWrapDegrees(angle), testing::AllOf(testing::Ge(0), testing::Lt(360))) << angle;
        }
    }
}

TEST(Angles, AClimbingRightBankHeadingEast)
{
    const Matrix3 level{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
    const Matrix3 climbing = geoRotateAxes(level, 0.3f);
    const Matrix3 rolled = geoRotateAxes({climbing.forward, climbing.up, climbing.right}, 0.5f);
    const Matrix3 body{.right = rolled.up, .forward = rolled.right, .up = rolled.forward};
    ASSERT_LT(body.right.z, 0);

    const auto [pitch, heading, roll] = geoAnglesFromMatrix(body);
    EXPECT_THAT((Vector3{pitch, heading, roll}), VectorNear({0.3f, kHalfPi, 0.5f}));

    const Vector3 nose = geoFromAngles(kHalfPi, 0.3f);
    EXPECT_THAT(geoRotate(nose, body), VectorNear({0, 1, 0}));
    EXPECT_THAT(geoRotateTransposed(body, {0, 1, 0}), VectorNear(nose));
    EXPECT_FLOAT_EQ(geoDirectionAngles(nose * 900).azimuth, kHalfPi);
    EXPECT_FLOAT_EQ(geoDirectionAngles(nose * 900).elevation, 0.3f);

    EXPECT_THAT(avnMakeRotationMatrix({0.3f, kHalfPi, 0.5f}), AxesNear(body));
    EXPECT_THAT(geoFrameFromDirection(nose * 900), AxesNear(climbing));
    EXPECT_THAT(geoComposeAxes(avnMakeRotationMatrix({0, 0, 0.5f}), climbing), AxesNear(body));
}

TEST(Angles, DegenerateDirectionsGiveZeros)
{
    EXPECT_EQ(geoAnglesFromMatrix({{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}), (Attitude{kHalfPi, 0, 0}));
    EXPECT_EQ(geoDirectionAngles({0, -0.0f, 5}).azimuth, 0);
    EXPECT_THAT(geoFrameFromDirection({0, 0, -5}), AxesNear({{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}));
    EXPECT_EQ(geoNormalize({1e-8f, 0, 0}), (Vector3{1e-8f, 0, 0}));
    EXPECT_THAT(geoNormalize({3, 0, 4}), VectorNear({0.6f, 0, 0.8f}));
}

TEST(Scalars, RoundingRemaindersAndCrossedLimits)
{
    EXPECT_EQ(avnRound(2.5f), 3);
    EXPECT_EQ(avnRound(-2.5f), -3);
    EXPECT_EQ(avnRound(1e20f), INT_MAX);
    EXPECT_EQ(avnRound(NAN), 0);
    EXPECT_EQ(avnPositiveMod(0.25f, 0.125f), 0.125f);
    EXPECT_EQ(avnPositiveMod(-1, 4), 3);
    EXPECT_EQ(avnPositiveMod(1, 0), 0);
    EXPECT_EQ(geoClamp(2, 1, 1.5f), 2);
}

} // namespace

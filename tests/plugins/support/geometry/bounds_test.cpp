#include "plugins/support/geometry/bounds.h"
#include "plugins/support/geometry/vectors.h"
#include "tests/support/vector_matchers.h"

namespace {

constexpr geoBox kBox{.maximum = {1, 2, 3}, .minimum = {-1, -2, -3}};
constexpr Matrix3 kHeadingEast{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};

TEST(Box, SegmentsAndLines)
{
    const struct
    {
        const char* what;
        Vector3 a, b;
        std::optional<float> hitAt;
        bool lineHits;
    } cases[] = {
        {"through", {-5, 0, 0}, {5, 0, 0}, 0.4f, true},
        {"from inside", {0, 9, 0}, {0, 0, 0}, 0.0f, true},
        {"ending inside", {0, 0, 1}, {0, 0, -7}, 0.5f, true},
        {"stopping short", {2, 0, 0}, {5, 0, 0}, std::nullopt, true},
        {"touching a face", {1, 0, 0}, {5, 0, 0}, std::nullopt, true},
        {"past a corner", {0, 4, 0}, {4, 0, 0}, std::nullopt, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(geoBoxHitsSegmentAt(kBox, each.a, each.b), each.hitAt) << each.what;
        EXPECT_EQ(geoBoxHitsSegment(kBox, each.a, each.b), each.hitAt.has_value()) << each.what;
        EXPECT_EQ(geoBoxHitsLine(kBox, each.a, each.b), each.lineHits) << each.what;
    }
}

TEST(Box, GrowsMovesAndTurns)
{
    geoBox box = kBox;
    geoBoxGrow(box, {4, -5, 0});
    geoBoxMerge(box, {{0, 0, 6}, {-2, 0, 0}});
    geoBoxTranslate(geoBoxInflate(box, 1), {10, 0, 0});
    EXPECT_EQ(box, (geoBox{{15, 3, 7}, {7, -6, -4}}));
    geoBoxTransform(box, kHeadingEast);
    EXPECT_EQ(box, (geoBox{{3, -7, 7}, {-6, -15, -4}}));

    EXPECT_TRUE(geoBoxContainsTransformedPoint(kBox, kHeadingEast, {2, 0, 0}));
    EXPECT_FALSE(geoBoxHitsTransformedSegment(kBox, kHeadingEast, {-9, 1.5f, 0}, {9, 1.5f, 0}));
}

TEST(Sphere, HoldsItsSurfaceButATangentMisses)
{
    const geoSphere sphere{{10, 0, 0}, 2};
    EXPECT_TRUE(geoSphereContainsPoint(sphere, {12, 0, 0}));
    EXPECT_FALSE(geoSphereContainsPoint(sphere, {11.5f, 1.5f, 0}));
    EXPECT_FALSE(geoSegmentHitsSphere(sphere, {0, 2, 0}, {1, 2, 0}));
    EXPECT_TRUE(geoSegmentHitsSphere(sphere, {0, 1.9f, 0}, {1, 1.9f, 0}));
}

TEST(Sphere, EnclosesBoxesAndOtherSpheres)
{
    EXPECT_FLOAT_EQ(geoApproxLength({3, -4, 0}), 5.04f);
    EXPECT_FLOAT_EQ(geoApproxLength({1, 1, 1}), 1.628f);
    EXPECT_TRUE(geoSphereContainsPoint(geoSphereFromBox(kBox), kBox.minimum));

    // To a point it grows by the exact length, and never shrinks.
    geoSphere grown{{1, 0, 0}, 1};
    geoSphereGrowToPoint(grown, {4, 4, 0});
    geoSphereGrowToPoint(grown, {2, 0, 0});
    EXPECT_EQ(grown, (geoSphere{{1, 0, 0}, 5}));

    const auto enclosing = [](const geoSphere& other, bool radiusOnly) {
        geoSphere sphere{{0, 0, 0}, 1};
        geoSphereEnclose(sphere, other, radiusOnly);
        return sphere;
    };
    using testing::FieldsAre, testing::FloatEq;
    EXPECT_EQ(enclosing({{0.5f, 0, 0}, 0.25f}, false), (geoSphere{{0, 0, 0}, 1}));
    EXPECT_EQ(enclosing({{1, 0, 0}, 50}, false), (geoSphere{{1, 0, 0}, 50}));
    EXPECT_THAT(enclosing({{10, 0, 0}, 1}, true), FieldsAre(VectorNear({0, 0, 0}), FloatEq(11.6f)));
    EXPECT_THAT(enclosing({{10, 0, 0}, 1}, false), FieldsAre(VectorNear({5.3f, 0, 0}), FloatEq(6.3f)));
}

} // namespace

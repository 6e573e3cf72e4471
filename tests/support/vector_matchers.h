/*
 * Builds matchers that allow each coordinate an absolute tolerance; `FieldsAre` goes by the order
 * of the fields' declaration, and their number must match.
 */
#pragma once

#include "engine/vector.h"

#include <gmock/gmock.h>

inline auto VectorNear(const Vector3& expected, float tolerance = 1e-5f)
{
    using testing::FloatNear;
    return testing::FieldsAre(FloatNear(expected.x, tolerance), FloatNear(expected.y, tolerance),
                              FloatNear(expected.z, tolerance));
}

inline auto PointNear(float x, float y, float tolerance = 1e-4f)
{
    return testing::FieldsAre(testing::FloatNear(x, tolerance), testing::FloatNear(y, tolerance));
}

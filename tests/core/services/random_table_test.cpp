#include "core/services/random_table.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(RandomTable, HoldsTheRunTimesSequenceAndRepeatsAfter4096Draws)
{
    rndRandomClass random;
    random.rndSeed(1234);
    for (int round = 0; round < 2; ++round) {
        std::srand(1234);
        for (int draw = 0; draw < 4096; ++draw)
            ASSERT_EQ(random.rndGetFloat(32768), static_cast<float>(std::rand()));
    }
}

TEST(RandomTable, IntegersAreTruncated)
{
    // Seed 1 gives 41, 18467 and 6334 of 32768.
    rndRandomClass random;
    random.rndInit();
    EXPECT_EQ(random.rndGetRandom(), 40);
    EXPECT_EQ(random.rndGetInt(10), 5);
    EXPECT_EQ(random.rndGetInt(-10), -1);
}

} // namespace

/*
 * Checks that a reader over six bytes stays failed after one bad request, and that its size check
 * cannot be fooled by wrapping.
 */
#include "core/platform/byte_reader.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kBytes[] = {1, 2, 3, 4, 5, 6};

TEST(ByteReader, AReadPastTheEndFailsItForGood)
{
    ByteReader reader{bytesOf(kBytes)};
    EXPECT_EQ(reader.read<uint32_t>(), 0x04030201u);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.read<uint32_t>(), 0u);
    reader.seek(0);
    EXPECT_EQ(reader.read<uint8_t>(), 0);
    EXPECT_FALSE(reader.ok());
}

TEST(ByteReader, RefusesCountsThatAreNegativeOrWouldOverflow)
{
    ByteReader reader{bytesOf(kBytes)};
    EXPECT_TRUE(reader.holds(3, 2));
    EXPECT_FALSE(reader.holds(4, 2));
    // 2^62 items of 4 bytes make 2^64, which wraps to 0 in 64 bits and would seem to fit.
    EXPECT_FALSE(reader.holds(int64_t{1} << 62, 4));
    EXPECT_TRUE(reader.take(-1).empty());
    EXPECT_FALSE(reader.ok());
}

} // namespace

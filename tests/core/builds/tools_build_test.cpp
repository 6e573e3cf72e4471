#include "core/builds/legacy/legacy.h"
#include "core/services/clock_interface.h"
#include "core/services/module_memory.h"
#include "tests/support/core_test.h"

#include <cstring>

namespace {

using ToolsBuild = CoreTest;

TEST_F(ToolsBuild, MemoryDoesNotDependOnTheServices)
{
    auto* block = static_cast<char*>(memAllocBlock(8));
    std::strcpy(block, "outlive");
    sysStopCoreServices();
    EXPECT_STREQ(block, "outlive");
    memFreeBlock(block);
}

TEST_F(ToolsBuild, TheClockLimitsNoFrameButWaits)
{
    const auto clock = intAcquire<clkIClockClass>();
    clock->clkSetMinFrameTime(60'000);
    clock->clkWait(20);
    clock->clkUpdate();
    EXPECT_GE(clock->clkGetFrameTime(), 20u);
    EXPECT_LT(clock->clkGetFrameTime(), 60'000u);
}

TEST_F(ToolsBuild, SavedGamesAreInTheProfile)
{
    EXPECT_EQ(g_Binding.shell->appGetSavedGameDirectory(), std::wstring{_wgetenv(L"USERPROFILE")} + L"\\Saved Games");
}

} // namespace

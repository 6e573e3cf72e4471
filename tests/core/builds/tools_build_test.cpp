/*
 * Checks the core services as the catalog tools are built with them: memory, clock, saved game
 * folder, file copying and interface slots. The tests reach the services through `g_Binding` or
 * `intAcquire`, which the fixture makes ready.
 */
#include "core/builds/legacy/legacy.h"
#include "core/files/file_manager_interface.h"
#include "core/services/clock_interface.h"
#include "core/services/module_memory.h"
#include "tests/core/files/file_manager_slots.h"
#include "tests/core/services/shell_slots.h"
#include "tests/support/catalogs.h"
#include "tests/support/core_test.h"

#include <cstring>

namespace {

using ToolsBuild = CoreTest;

TEST_F(ToolsBuild, MemoryDoesNotDependOnTheServices)
{
    // The text takes all 8 bytes: seven letters and the terminator. It must still be readable, and
    // the block must still be freed, after the services have stopped.
    auto* block = static_cast<char*>(memAllocBlock(8));
    std::strcpy(block, "outlive");
    sysStopCoreServices();
    EXPECT_STREQ(block, "outlive");
    memFreeBlock(block);
}

TEST_F(ToolsBuild, TheClockLimitsNoFrameButWaits)
{
    const auto clock = intAcquire<clkIClockClass>();
    // If this minimum were applied, the frame would last 60,000. The measured time must show the
    // wait of 20 and stay below that minimum.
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

TEST_F(ToolsBuild, CopiesFromTheNewestCatalogsAndClearsItsCache)
{
    writeCatalog(L"Data.cat", {{L"SKY.FX", "shader"}}, true);
    EXPECT_EQ(fmgCatalogClass{L"Data.cat"}.fmgGetHeader().version, 4);
    g_Binding.files->fmgOpenCatalog(L"Data.cat", kPriorityFixed);
    g_Binding.files->fmgSetCacheDirectory(L"Cache");
    // The copy goes into the cache folder so that clearing the cache has something to delete. The
    // folder itself must remain.
    ASSERT_TRUE(pathCopyFileLegacy(L"Cache\\Copy.fx", L"Sky.fx"));
    EXPECT_EQ(readFile(L"Cache\\Copy.fx"), "shader");

    g_Binding.files->fmgClearCache();
    EXPECT_THAT(listFolder(L"Cache"), testing::IsEmpty());
    EXPECT_THAT(listFolder(), testing::ElementsAre(L"Cache", L"Data.cat"));
}

TEST(InterfaceSlots, CoreServicesOfTheCatalogTools)
{
    expectFullShellSlots();
    EXPECT_SLOTS(fmgIFileManagerClass, fileManagerSlotRows(SLOT_ROW(fmgIFileManagerClass::fmgTell), std::nullopt));
}

} // namespace

/*
 * Checks the core services as the updater is built with them. The shell tests go through the free
 * `appCall` functions, the bound shell and the program shell, with and without a window. The
 * catalog test covers both directions: which hand-laid versions the legacy reader takes, and what
 * the writer puts on disk. The last test holds the interfaces to a list of slots.
 */
#include "core/builds/updater/legacy_catalog.h"
#include "core/files/managed_file.h"
#include "core/services/shell_base.h"
#include "core/services/shell_calls.h"
#include "tests/core/files/file_manager_slots.h"
#include "tests/core/files/hand_laid_catalogs.h"
#include "tests/support/catalogs.h"
#include "tests/support/core_test.h"
#include "tests/support/test_window.h"

namespace {

using UpdaterBuild = CoreTest;

TEST_F(UpdaterBuild, TheShellTakesAnyActiveStateWithoutAWindow)
{
    // The state is set through a free function and read through `g_Binding.shell`, so both must
    // reach the same shell. No main window has been given to it at this point.
    appCallSetActive(1);
    EXPECT_EQ(g_Binding.shell->appIsActive(), 1);
    // The pump answers 1 while the program should go on, and 0 once a quit has been requested. A
    // loop around it can use the answer as its condition.
    EXPECT_EQ(appCallPump(), 1);
    g_Binding.shell->appRequestQuit();
    EXPECT_EQ(appCallPump(), 0);
}

TEST_F(UpdaterBuild, AMinimisedWindowComesBackByActivationButNotByRestoring)
{
    const TestWindow window;
    appShellBaseClass& shell = appProgramShell();
    shell.appSetMainWindow(window, nullptr, nullptr, nullptr);
    // The shell first becomes active, so that the next call is a real change to inactive. The test
    // never calls `appMinimize`, yet the window must be minimised after that change, and
    // `appRestoreWindow` must leave it so.
    shell.appSetActiveState(1);
    shell.appSetActiveState(0);
    shell.appRestoreWindow();
    EXPECT_TRUE(IsIconic(window));

    // Becoming active again is what brings the window back, and it must also hide the cursor.
    shell.appSetActiveState(1);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_FALSE(cursorIsShown());
}

TEST_F(UpdaterBuild, KnowsCatalogsUpToVersion2)
{
    for (const LaidKey& key : kLaidKeys) {
        writeFile(L"P.CAT", protectedCatalog(key));
        fmgCatalogClass catalog;
        // `fmgReadCatalogLegacy` is a pointer to a member function, hence the `.*` call on a fresh
        // catalog. Of the protected images, only the one of version 2 may be accepted; the others
        // must be refused although their name is right.
        EXPECT_EQ((catalog.*fmgReadCatalogLegacy)(L"P.CAT"), key.version == 2);
    }
    // The two layouts without protection must still open, under a name that was not chosen for
    // them.
    for (const std::string& older : {oldFormatCatalog(), version1Catalog()}) {
        writeFile(L"Older.CAT", older);
        fmgCatalogClass catalog;
        EXPECT_TRUE((catalog.*fmgReadCatalogLegacy)(L"Older.CAT"));
    }

    writeCatalog(L"Data.cat", {{L"SKY.FX", "abcdefg"}}, true);
    EXPECT_EQ(fmgCatalogClass{L"Data.cat"}.fmgGetHeader().version, 2);
    // The seven bytes are stored rotated by three: "abc" moves behind "defg". The check on the raw
    // file proves that the writer did this, which reading back alone could not show.
    EXPECT_THAT(readFile(L"Data.cat"), testing::EndsWith("defgabc"));
    g_Binding.files->fmgOpenCatalog(L"Data.cat", kPriorityFixed);
    // The length 7 leaves out the terminator of the literal, which is not part of the stored file.
    // Reading through the file manager must undo the rotation.
    const auto bytes = std::as_bytes(std::span{"abcdefg", 7});
    EXPECT_EQ(readWholeFile(L"Sky.fx"), std::vector(bytes.begin(), bytes.end()));
}

TEST(InterfaceSlots, CoreServicesOfTheUpdater)
{
    // The list has 31 rows. The numbers in `appReserved31` and `appReserved32` are not their
    // places in it, which are 28 and 29, so a row must not be placed by the number in its name.
    EXPECT_SLOTS(appIApplicationShellClass, {
                                                SLOT_ROW(appIApplicationShellClass::appPumpMessages),
                                                SLOT_ROW(appIApplicationShellClass::appRequestQuit),
                                                SLOT_ROW(appIApplicationShellClass::appIsActive),
                                                SLOT_ROW(appIApplicationShellClass::appSetActiveState),
                                                SLOT_ROW(appIApplicationShellClass::appGetProgramName),
                                                SLOT_ROW(appIApplicationShellClass::appGetProgramDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appGetUserDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appGetSavedGameDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appGetCommonDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appSetUserDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appSetSavedGameDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appSetCommonDirectory),
                                                SLOT_ROW(appIApplicationShellClass::appSetWindowed),
                                                SLOT_ROW(appIApplicationShellClass::appIsWindowed),
                                                SLOT_ROW(appIApplicationShellClass::appSetForeground),
                                                SLOT_ROW(appIApplicationShellClass::appSetWindowRect),
                                                SLOT_ROW(appIApplicationShellClass::appGetWindowRect),
                                                SLOT_ROW(appIApplicationShellClass::appMinimize),
                                                SLOT_ROW(appIApplicationShellClass::appRestoreWindow),
                                                SLOT_ROW(appIApplicationShellClass::appGetScreenSize),
                                                SLOT_ROW(appIApplicationShellClass::appShowCursor),
                                                SLOT_ROW(appIApplicationShellClass::appGetProcessorCount),
                                                SLOT_ROW(appIApplicationShellClass::appSetMessageText),
                                                SLOT_ROW(appIApplicationShellClass::appHasMessageText),
                                                SLOT_ROW(appIApplicationShellClass::appGetWindowHandle),
                                                SLOT_ROW(appIApplicationShellClass::appGetInstanceHandle),
                                                SLOT_ROW(appIApplicationShellClass::appGetSharedValue),
                                                SLOT_ROW(appIApplicationShellClass::appReserved31),
                                                SLOT_ROW(appIApplicationShellClass::appReserved32),
                                                SLOT_ROW(appIApplicationShellClass::appAddMessageCallback),
                                                SLOT_ROW(appIApplicationShellClass::appRemoveMessageCallback),
                                            });
    EXPECT_SLOTS(fmgIFileManagerClass, fileManagerSlotRows(std::nullopt, std::nullopt));
}

} // namespace

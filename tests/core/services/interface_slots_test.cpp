// The game build's core services, laid out slot for slot as the modules that call them expect.

#include "core/services/clock_interface.h"
#include "core/services/debug_interface.h"
#include "core/services/library_manager_interface.h"
#include "core/services/memory_manager_interface.h"
#include "core/services/options_interface.h"
#include "core/services/random_table_interface.h"
#include "core/services/thread_pool_interface.h"
#include "core/services/version_interface.h"
#include "core/web/web_client_interface.h"
#include "tests/core/files/file_manager_slots.h"
#include "tests/core/services/shell_slots.h"

namespace {

// Callers built separately reach a virtual method by its position in the table, not by its name.
// Moving, inserting or removing one in an interface would make them call a neighbour with the
// wrong arguments, so the rows below must change only together with all those callers.
TEST(InterfaceSlots, CoreServicesOfTheGame)
{
    // A module receives this interface as a bare pointer and passes it to appBindModule, so its
    // order matters before any other service can be reached. The intGetReferenceCount that the
    // tests call on the manager object has no row here.
    EXPECT_SLOTS(intIInterfaceManagerClass, {
                                                SLOT_ROW(intIInterfaceManagerClass::intRegisterInterface),
                                                SLOT_ROW(intIInterfaceManagerClass::intUnregisterInterface),
                                                SLOT_ROW(intIInterfaceManagerClass::intGetInterface),
                                                SLOT_ROW(intIInterfaceManagerClass::intReleaseInterface),
                                                SLOT_ROW(intIInterfaceManagerClass::intCanUnloadModule),
                                            });
    // Counting from 0, dllLoadLibrary is slot 2 and dllFreeLibrary slot 3. Swapping such a pair
    // could go unnoticed when compiling, since both are called with just a name.
    EXPECT_SLOTS(dllILibraryManagerClass, {
                                              SLOT_ROW(dllILibraryManagerClass::dllSetDirectory),
                                              SLOT_ROW(dllILibraryManagerClass::dllGetDirectory),
                                              SLOT_ROW(dllILibraryManagerClass::dllLoadLibrary),
                                              SLOT_ROW(dllILibraryManagerClass::dllFreeLibrary),
                                              SLOT_ROW(dllILibraryManagerClass::dllFreeAllLibraries),
                                          });
    // The shell's rows come from a shared header, so a change to its interface has to be made
    // there.
    expectFullShellSlots();
    // memReserved4 is named after its slot, counted from 0. Creating and destroying the heap are
    // methods of the concrete manager and have no rows, so a caller holding only the interface
    // cannot reach them.
    EXPECT_SLOTS(memIMemoryManagerClass, {
                                             SLOT_ROW(memIMemoryManagerClass::memAlloc),
                                             SLOT_ROW(memIMemoryManagerClass::memFree),
                                             SLOT_ROW(memIMemoryManagerClass::memSync),
                                             SLOT_ROW(memIMemoryManagerClass::memCompact),
                                             SLOT_ROW(memIMemoryManagerClass::memReserved4),
                                         });
    // Four of the five methods only hold places. Without the three in front, dbgSetOutputLevel
    // would move from slot 3 to slot 0, so they have to stay even if nothing calls them.
    EXPECT_SLOTS(dbgIDebugClass, {
                                     SLOT_ROW(dbgIDebugClass::dbgReserved0),
                                     SLOT_ROW(dbgIDebugClass::dbgReserved1),
                                     SLOT_ROW(dbgIDebugClass::dbgReserved2),
                                     SLOT_ROW(dbgIDebugClass::dbgSetOutputLevel),
                                     SLOT_ROW(dbgIDebugClass::dbgReserved4),
                                 });
    // With no reserved places here, a method put in front of mtdSetSerial would move it from slot
    // 2 to slot 3.
    EXPECT_SLOTS(mtdIThreadManagerClass, {
                                             SLOT_ROW(mtdIThreadManagerClass::mtdQueueJob),
                                             SLOT_ROW(mtdIThreadManagerClass::mtdWaitForJobs),
                                             SLOT_ROW(mtdIThreadManagerClass::mtdSetSerial),
                                         });
    // clkInit and clkShutdown are absent because they belong to whoever owns the clock object; a
    // holder of the interface can only use a running clock. clkSetFixedStep comes last, in slot 9.
    EXPECT_SLOTS(clkIClockClass, {
                                     SLOT_ROW(clkIClockClass::clkReset),
                                     SLOT_ROW(clkIClockClass::clkSetMinFrameTime),
                                     SLOT_ROW(clkIClockClass::clkGetTime),
                                     SLOT_ROW(clkIClockClass::clkGetSeconds),
                                     SLOT_ROW(clkIClockClass::clkUpdate),
                                     SLOT_ROW(clkIClockClass::clkGetFrameTime),
                                     SLOT_ROW(clkIClockClass::clkGetFrameSeconds),
                                     SLOT_ROW(clkIClockClass::clkGetFrameRate),
                                     SLOT_ROW(clkIClockClass::clkWait),
                                     SLOT_ROW(clkIClockClass::clkSetFixedStep),
                                 });
    // rndGetFloat and rndGetInt are neighbours in slots 2 and 3. Calling one for the other would
    // also mix up the kind of result, as floats and integers are returned in different registers
    // on x64.
    EXPECT_SLOTS(rndIRandomClass, {
                                      SLOT_ROW(rndIRandomClass::rndSeed),
                                      SLOT_ROW(rndIRandomClass::rndGetSeed),
                                      SLOT_ROW(rndIRandomClass::rndGetFloat),
                                      SLOT_ROW(rndIRandomClass::rndGetInt),
                                      SLOT_ROW(rndIRandomClass::rndGetRandom),
                                  });
    // optGetFile and optReleaseFile work as a pair on the holder count, so a shift by one slot
    // would upset the count as well as the call.
    EXPECT_SLOTS(optIOptionsClass, {
                                       SLOT_ROW(optIOptionsClass::optOpenFile),
                                       SLOT_ROW(optIOptionsClass::optReloadFile),
                                       SLOT_ROW(optIOptionsClass::optGetFile),
                                       SLOT_ROW(optIOptionsClass::optReleaseFile),
                                       SLOT_ROW(optIOptionsClass::optSaveFile),
                                       SLOT_ROW(optIOptionsClass::optSetReadOnly),
                                   });
    // The first five rows deal with the version file and its values, and the last three with the
    // online check, so a method added among the former would shift all of the latter.
    EXPECT_SLOTS(verIVersionClass, {
                                       SLOT_ROW(verIVersionClass::verSetFileName),
                                       SLOT_ROW(verIVersionClass::verOpenFile),
                                       SLOT_ROW(verIVersionClass::verReleaseFile),
                                       SLOT_ROW(verIVersionClass::verSetValue),
                                       SLOT_ROW(verIVersionClass::verGetValue),
                                       SLOT_ROW(verIVersionClass::verStartOnlineCheck),
                                       SLOT_ROW(verIVersionClass::verPollOnlineCheck),
                                       SLOT_ROW(verIVersionClass::verGetOnlineVersion),
                                   });
    // The two rows passed in are the ones the shared list leaves to its caller; the others are
    // kept in the file manager's slot header.
    EXPECT_SLOTS(fmgIFileManagerClass, fileManagerSlotRows(SLOT_ROW(fmgIFileManagerClass::fmgTell),
                                                           SLOT_ROW(fmgIFileManagerClass::fmgDeleteFiles)));
    // The last of the ten rows is slot 9, webGetBytesReceived. It moves with any insertion above
    // it, which makes it the first place to look when a comparison fails.
    EXPECT_SLOTS(webIHttpClass, {
                                    SLOT_ROW(webIHttpClass::webInit),
                                    SLOT_ROW(webIHttpClass::webShutdown),
                                    SLOT_ROW(webIHttpClass::webIsOnline),
                                    SLOT_ROW(webIHttpClass::webConnect),
                                    SLOT_ROW(webIHttpClass::webDisconnect),
                                    SLOT_ROW(webIHttpClass::webGetToMemory),
                                    SLOT_ROW(webIHttpClass::webGetToFile),
                                    SLOT_ROW(webIHttpClass::webGetRequestState),
                                    SLOT_ROW(webIHttpClass::webFinishRequest),
                                    SLOT_ROW(webIHttpClass::webGetBytesReceived),
                                });
}

} // namespace

/*
 * Checks the table that maps codes to service objects, first by itself and then filled by the core
 * services. Registering, getting, releasing and unregistering return 1 or 0, and the reference
 * count follows the holders.
 */
#include "core/services/interface_manager.h"
#include "core/services/shell_calls.h"
#include "tests/support/core_test.h"

namespace {

TEST(InterfaceManager, KeepsTheFirstObjectOfACodeAndCountsItsHolders)
{
    intInterfaceManagerClass manager;
    int first = 0, second = 0;
    EXPECT_EQ(manager.intRegisterInterface(L"FMG", &first, nullptr), 1);
    EXPECT_EQ(manager.intRegisterInterface(L"FMG", &second, nullptr), 0);

    // Starts with the wrong object, so a failed call that touches the pointer is noticed. Codes
    // are compared with case, hence "fmg" finds nothing.
    void* held = &second;
    EXPECT_EQ(manager.intGetInterface(L"fmg", &held), 0);
    EXPECT_EQ(manager.intReleaseInterface(L"fmg", &held), 0);
    EXPECT_EQ(held, &second);

    EXPECT_EQ(manager.intGetInterface(L"FMG", &held), 1);
    EXPECT_EQ(held, &first);
    EXPECT_EQ(manager.intGetReferenceCount(L"FMG"), 1);
    EXPECT_EQ(manager.intReleaseInterface(L"FMG", &held), 1);
    EXPECT_EQ(manager.intReleaseInterface(L"FMG", &held), 0);
    EXPECT_EQ(manager.intGetReferenceCount(L"FMG"), 0);

    EXPECT_EQ(manager.intUnregisterInterface(L"FMG"), 1);
    EXPECT_EQ(manager.intUnregisterInterface(L"FMG"), 0);
}

TEST(CoreServices, AreRegisteredWhileRunningAndCanStartAgain)
{
    // The second run fails if the first stop leaves anything registered.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(sysStartCoreServices(), 1);
        for (const wchar_t* code : {L"DBG", L"MEM", L"DLL", L"MTD", L"FMG", L"RND", L"CLK", L"OPT", L"VER", L"APP"})
            EXPECT_GE(g_InterfaceManager.intGetReferenceCount(code), 0) << code;
        EXPECT_FALSE(strIsEmpty(appCallGetUserName()));

        sysStopCoreServices();
        // -1 means the code is not registered, whereas 0 means registered without holders.
        EXPECT_EQ(g_InterfaceManager.intGetReferenceCount(L"DBG"), -1);
        EXPECT_EQ(appCallGetUserName(), nullptr);
        EXPECT_EQ(appGetBuildStamp(), nullptr);
        EXPECT_EQ(appUnbindModule(L""), 0);
    }
}

} // namespace

/*
 * Loads real module files and follows when they are initialised, bound and unloaded. The probe
 * module reports into a ProbeLog that the fixture registers as an interface, so the tests can
 * count its entry and exit calls from outside. Two things keep a module loaded: its load count and
 * the interfaces still held from it.
 */
#include "core/services/interface_manager.h"
#include "tests/core/services/probe.h"
#include "tests/support/core_test.h"

namespace {

class LibraryManager : public CoreTest
{
protected:
    LibraryManager()
    {
        writeFile(L"Core\\Probe.DLL", readFile(PROBE_MODULE_PATH));
        writeFile(L"Bare.mod", readFile(BARE_MODULE_PATH));
        // Has to come before any load, since the probe finds the log through the interface
        // manager.
        intRegister<ProbeLog>(g_InterfaceManager, m_Log);
        m_Libraries.dllSetDirectory(L"Core");
    }

    // GetModuleHandleW adds no reference, so asking does not keep the module loaded.
    static bool probeIsInProcess() { return GetModuleHandleW(L"Probe.DLL") != nullptr; }

    dllILibraryManagerClass& m_Libraries = *g_Binding.libraries;
    ProbeLog m_Log;
};

TEST_F(LibraryManager, LoadsOnceAndUnloadsAtTheLastFree)
{
    ASSERT_EQ(m_Libraries.dllLoadLibrary(L"Probe"), 1);
    ASSERT_EQ(m_Libraries.dllLoadLibrary(L"Probe"), 1);
    EXPECT_EQ(m_Log.inits, 1);

    EXPECT_EQ(m_Libraries.dllFreeLibrary(L"Probe"), 1);
    EXPECT_EQ(m_Log.exits, 0);
    EXPECT_EQ(m_Libraries.dllFreeLibrary(L"Probe"), 1);
    EXPECT_EQ(m_Log.exits, 1);
    EXPECT_FALSE(probeIsInProcess());
    EXPECT_EQ(m_Libraries.dllFreeLibrary(L"Probe"), 0);
}

TEST_F(LibraryManager, AModuleBindsUnderSevenCharactersAndGivesEveryServiceBack)
{
    const auto references = [] {
        std::vector<int> counts;
        for (const wchar_t* code : {L"DBG", L"MEM", L"APP", L"DLL", L"MTD", L"FMG", L"RND"})
            counts.push_back(g_InterfaceManager.intGetReferenceCount(code));
        return counts;
    };
    m_Libraries.dllLoadLibrary(L"Probe");
    // Each service gains exactly one holder over the counts checked after the free, so 0 becomes 1
    // and 1 becomes 2.
    EXPECT_THAT(references(), testing::ElementsAre(1, 1, 1, 2, 2, 2, 2));
    EXPECT_EQ(m_Log.binding.shell, g_Binding.shell);
    EXPECT_STREQ(m_Log.binding.buildStamp, appGetBuildStamp());

    m_Libraries.dllFreeLibrary(L"Probe");
    EXPECT_EQ(m_Log.unboundWithWrongName, 0);
    EXPECT_EQ(m_Log.unbound, 1);
    EXPECT_THAT(references(), testing::ElementsAre(0, 0, 0, 1, 1, 1, 1));
}

TEST_F(LibraryManager, NeedsNeitherEntryPointNorTheUsualExtension)
{
    // The file lies in the working folder while the directory is still Core. Passing nullptr goes
    // back to ".\", where it is found.
    EXPECT_EQ(m_Libraries.dllLoadLibrary(L"Bare.mod"), 0);
    m_Libraries.dllSetDirectory(nullptr);
    EXPECT_STREQ(m_Libraries.dllGetDirectory(), L".\\");
    EXPECT_EQ(m_Libraries.dllLoadLibrary(L"Bare.mod"), 1);
    EXPECT_EQ(m_Libraries.dllFreeLibrary(L"Bare.mod"), 1);
    EXPECT_EQ(GetModuleHandleW(L"Bare.mod"), nullptr);
}

TEST_F(LibraryManager, UnloadsOnlyWhenEveryInterfaceIsReleased)
{
    m_Libraries.dllLoadLibrary(L"Probe");
    InterfaceRef<Probe> first{kFirstProbe}, firstAgain{kFirstProbe}, second{kSecondProbe};

    // The free is refused for now but remembered: from here on no new reference is given out, even
    // though the code is still loaded.
    EXPECT_EQ(m_Libraries.dllFreeLibrary(L"Probe"), 0);
    EXPECT_FALSE(InterfaceRef<Probe>{kFirstProbe});
    first.reset();
    firstAgain.reset();
    EXPECT_EQ(m_Log.exits, 0);
    EXPECT_FALSE(InterfaceRef<Probe>{kSecondProbe});

    // Releasing the last reference performs the unload, with no further call to dllFreeLibrary.
    second.reset();
    EXPECT_EQ(m_Log.exits, 1);
    EXPECT_FALSE(probeIsInProcess());
}

TEST_F(LibraryManager, LoadingAgainCallsADeferredUnloadOff)
{
    m_Libraries.dllLoadLibrary(L"Probe");
    InterfaceRef<Probe> held{kFirstProbe};
    m_Libraries.dllFreeLibrary(L"Probe");
    // The extra free must not push the count below zero, or the load that follows would not need
    // just one free to undo it.
    m_Libraries.dllFreeLibrary(L"Probe");

    ASSERT_EQ(m_Libraries.dllLoadLibrary(L"Probe"), 1);
    held.reset();
    // This short-lived reference is released at once, which would trigger the unload if it were
    // still pending.
    EXPECT_TRUE(InterfaceRef<Probe>{kFirstProbe});
    EXPECT_EQ(m_Log.exits, 0);

    EXPECT_EQ(m_Libraries.dllFreeLibrary(L"Probe"), 1);
    EXPECT_EQ(m_Log.inits, 1);
    EXPECT_EQ(m_Log.exits, 1);
}

TEST_F(LibraryManager, TheCoreStopExitsAModuleWhateverItsCount)
{
    m_Libraries.dllLoadLibrary(L"Probe");
    m_Libraries.dllLoadLibrary(L"Probe");
    sysStopCoreServices();
    EXPECT_EQ(m_Log.exits, 1);
    EXPECT_EQ(m_Log.unbound, 1);
    EXPECT_FALSE(probeIsInProcess());
}

} // namespace

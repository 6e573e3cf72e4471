/*
 * Checks the one options file that its users share by count. Users get it through optGetFile or an
 * OptionsFile, change the same object, and save as they let go; the last one's save also reads the
 * file back.
 */
#include "core/files/file_manager_interface.h"
#include "core/services/options_file.h"
#include "tests/support/core_test.h"
#include "tests/support/ini_text.h"

namespace {

class Options : public CoreTest
{
protected:
    void open()
    {
        writeFile("Options.ini", "[Sound]\nVolume=75");
        m_Options->optOpenFile(L"Options.ini");
    }

    // Builds a fresh object from the file, so unsaved changes in the shared one do not show.
    static std::wstring onDisk() { return iniSummary(iniFileClass{L"Options.ini"}); }

    InterfaceRef<optIOptionsClass> m_Options = intAcquire<optIOptionsClass>();
};

TEST_F(Options, CountsHoldersAndNeverBelowZero)
{
    EXPECT_FALSE(OptionsFile{});
    EXPECT_FALSE(OptionsFile{}.saveAndRelease());
    open();

    iniFileClass* file = nullptr;
    ASSERT_EQ(m_Options->optGetFile(&file), 1);
    EXPECT_EQ(OptionsFile{}.get(), file);
    ASSERT_EQ(m_Options->optGetFile(&file), 1);
    EXPECT_EQ(m_Options->optReleaseFile(&file), 1);
    EXPECT_EQ(file, nullptr);
    // The pointer is already null here, yet the call still takes the second holder away. That is
    // why the save below finds no holder and leaves the file alone.
    EXPECT_EQ(m_Options->optReleaseFile(&file), 0) << "the wrong object counts too";
    EXPECT_EQ(m_Options->optReleaseFile(&file), 0);
    EXPECT_EQ(m_Options->optSaveFile(&file), 0);
    EXPECT_EQ(readFile("Options.ini"), "[Sound]\nVolume=75");
}

TEST_F(Options, EverySaveWritesButOnlyTheLastHoldersReadsBack)
{
    open();
    OptionsFile first;
    OptionsFile second;
    // The file has six decimals, so the value shows whether it went through it.
    first->iniSetFloat(L"Sound", L"Volume", 1e-9f);
    EXPECT_TRUE(first.saveAndRelease());
    EXPECT_FALSE(first);
    EXPECT_EQ(onDisk(), L"[Sound] Volume=0.000000");
    // Still 1e-9 and not the 0.000000 on disk, because another holder remained and nothing was
    // read back.
    EXPECT_EQ(second->iniGetFloat(L"Sound", L"Volume"), 1e-9f);

    EXPECT_TRUE(second.saveAndRelease());
    const OptionsFile third;
    // The default of 1 tells a stored zero from a missing key.
    EXPECT_EQ(third->iniGetFloat(L"Sound", L"Volume", 1), 0);
}

TEST_F(Options, KeepsItsValuesWhenTheSaveOrTheReadingBackFails)
{
    // The folder does not exist yet, so the first save fails.
    m_Options->optOpenFile(L"later\\Options.ini")->iniSetInt(L"Sound", L"Volume", 5);
    EXPECT_FALSE(OptionsFile{}.saveAndRelease());

    std::filesystem::create_directory("later");
    // Loose files can no longer be read, so the save succeeds but the reading back does not.
    g_Binding.files->fmgSetCatalogsOnly(1);
    EXPECT_TRUE(OptionsFile{}.saveAndRelease());
    EXPECT_EQ(iniSummary(*OptionsFile{}), L"[Sound] Volume=5");
}

TEST_F(Options, ReadOnlyStopsDefaultsAndAReloadDropsChanges)
{
    // Returns the previous setting, hence 0 here and 1 further down.
    EXPECT_EQ(m_Options->optSetReadOnly(1), 0);
    open();
    const OptionsFile options;
    options->iniGetInt(L"Sound", L"Skipped", 1);
    EXPECT_EQ(m_Options->optSetReadOnly(0), 1);
    options->iniGetInt(L"Sound", L"Added", 2);
    EXPECT_EQ(iniSummary(*options), L"[Sound] Volume=75 Added=2");

    m_Options->optReloadFile();
    EXPECT_EQ(iniSummary(*options), L"[Sound] Volume=75");
}

} // namespace

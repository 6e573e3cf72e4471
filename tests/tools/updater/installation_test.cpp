#include "core/services/core_services.h"
#include "tests/tools/updater/updater_fixture.h"
#include "tools/updater/installation.h"

namespace fs = std::filesystem;

namespace {

class UpdaterInstallation : public UpdaterTest
{
protected:
    static Installation findFrom(const fs::path& startFolder, const std::wstring& commandLine)
    {
        fs::current_path(startFolder);
        const ScopedCoreServices services;
        return updFindInstallation(commandLine.c_str());
    }
};

TEST_F(UpdaterInstallation, TheProgramFolderIsTheGivenOneOrIsFoundFromTheStartFolder)
{
    fs::create_directory(m_Scratch.path() / L"UTIL");
    const struct
    {
        fs::path start;
        std::wstring commandLine;
        fs::path expected;
    } cases[] = {
        {m_Base, L"-p: \"" + m_Game.native() + L"\" -f:Other", m_Game},
        {m_Game / L"util", L"-p:..", m_Game},
        {m_Game / L"util", L"-p:Nowhere", m_Game},
        {m_Scratch.path() / L"UTIL", L"", m_Scratch.path()},
        {m_Game, L"", m_Game},
    };
    for (const auto& [start, commandLine, expected] : cases)
        EXPECT_EQ(findFrom(start, commandLine).programFolder.view(), expected.native()) << start;
}

TEST_F(UpdaterInstallation, WithoutANameTheFirstKnownEditionThatThePlayerHasIsTaken)
{
    writeFile(m_Base / L"Vantorel Ostmere", "not a folder");
    writeFile(m_Base / L"Vantorel Ostmere Saltreach" / L"Version.ini", "[Version]\r\nBuildDate=Jan 2012\r\n");
    fs::create_directory(m_Base / L"Vantorel Ostmere Demo");

    const Installation found = findFrom(m_Game, L"");
    EXPECT_EQ(found.edition.view(), L"Vantorel Ostmere Saltreach");
    EXPECT_EQ(found.version.view(), L"Jan 2012");
}

TEST_F(UpdaterInstallation, AMissingEditionHasNoVersionWhateverOtherFoldersHold)
{
    for (const fs::path& folder : {m_Game, m_Base})
        writeFile(folder / L"Version.ini", "[Version]\r\nBuildDate=Jan 2012\r\n");
    for (const wchar_t* commandLine : {L"-f:Missing", L""})
        EXPECT_EQ(findFrom(m_Game, commandLine).version.view(), L"") << commandLine;
}

TEST_F(UpdaterInstallation, OnlyProgramsInTheDownloadFolderAreClearedAway)
{
    const Installation found = findFrom(m_Game, L"-f:Coastal Patrol");
    const ScopedCoreServices services;
    writeFile(m_Edition / L"Editor.exe", "the player's");
    updPrepareDownloadFolder(found);
    ASSERT_TRUE(fs::is_directory(m_Downloads));

    for (const wchar_t* name : {L"Old.exe", L"Older.EXE", L"Notes.txt", L"Folder.exe\\Inner.exe"})
        writeFile(m_Downloads / name, "left");
    updPrepareDownloadFolder(found);
    EXPECT_THAT(listFolder(m_Downloads), testing::ElementsAre(L"Folder.exe", L"Notes.txt"));
    EXPECT_THAT(listFolder(), testing::ElementsAre(L"Editor.exe", L"Version.ini"));
}

} // namespace

#include "core/services/core_services.h"
#include "tests/support/eventually.h"
#include "tests/tools/updater/updater_fixture.h"
#include "tools/updater/update.h"

namespace fs = std::filesystem;
using enum UpdateState;

namespace {

TEST(UpdateFiles, AreNamedAfterBothVersions)
{
    const std::pair<const wchar_t*, std::wstring> tokens[] = {
        {L"Jun 2013", L"Jun2013"},
        {L"Jun 2013bc", L"Jun2013b"},
        {L"Jun 201-xabc", L"Jun201-ab"},
        {L"Jun 2013 beta", L"Jun2013 "},
        {L"Jun/201-", L"Jun201-"},
        {L"M\u00E4r 2013", L"M\u00E4r2013"},
        {L"\U0001F6E9r 2013", L"\U0001F6E9r2013"},
        {L"Ju", L"Ju"},
        {L"", L""},
    };
    for (const auto& [version, token] : tokens) {
        const auto files = updNameFiles(version, version, L"C:\\Here");
        ASSERT_TRUE(files) << version;
        const std::wstring name = L"VTL_auto_update_" + token + L"_to_" + token;
        EXPECT_EQ(files->sizePath.view(), L"files/dl/" + name + L"_SIZE.TXT");
        EXPECT_EQ(files->serverPath.view(), L"files/dl/" + name + L".exe");
        EXPECT_EQ(files->downloadPath.view(), L"C:\\Here\\" + name + L".exe");
    }
}

TEST(UpdateFiles, NeverLieOutsideTheDownloadFolder)
{
    for (const wchar_t* version : {L"\\.. \\..\\a", L"/.. /../a", L"Jun 2:13", L"Jun 2013?", L"Ju\x01 2013"}) {
        EXPECT_FALSE(updNameFiles(L"Mar 2013", version, L"C:\\Here")) << version;
        EXPECT_FALSE(updNameFiles(version, L"Jun 2013", L"C:\\Here")) << version;
    }
    EXPECT_FALSE(updNameFiles(L"Mar 2013", L"Jun 2013", (L"C:\\" + std::wstring(230, L'a')).c_str()));
}

TEST(UpdateFiles, NeedNamesThatAServerPathCanCarry)
{
    // An escape, half of a surrogate pair and a control character beyond ASCII.
    for (const wchar_t* version : {L"Jun 20%41", L"Jun 2013\U0001F6E9", L"Jun 2013\x85"})
        EXPECT_FALSE(updNameFiles(L"Mar 2013", version, L"C:\\Here")) << version;
}

TEST(UpdateProgress, IsRightForAnySize)
{
    EXPECT_EQ((UpdateProgress{0, 0}.percent()), 0);
    EXPECT_EQ((UpdateProgress{2, 3}.percent()), 66);
    EXPECT_EQ((UpdateProgress{1'500'000'000, 2'000'000'000}.percent()), 75);
}

class UpdateRun : public UpdaterTest
{
protected:
    UpdateState run()
    {
        m_Update.emplace().Start(m_Installation);
        EXPECT_TRUE(eventually([&] {
            m_Update->Poll();
            return m_Update->HasEnded();
        }));
        m_Update->Stop();
        return m_Update->State();
    }

    void expectFailure()
    {
        EXPECT_EQ(run(), StateFailed);
        EXPECT_THAT(listFolder(m_Downloads), testing::IsEmpty());
    }

    ScopedCoreServices m_Services;
    Installation m_Installation = updFindInstallation(L"-f:Coastal Patrol");
    std::optional<Update> m_Update;
};

TEST_F(UpdateRun, TheCheckedProgramCannotBeSwappedBeforeItIsStarted)
{
    ASSERT_EQ(run(), StateDownloaded);
    EXPECT_ANY_THROW(writeFile(m_Download, "something else"));
    EXPECT_FALSE(MoveFileW(m_Download.c_str(), L"Aside.exe"));
    EXPECT_FALSE(DeleteFileW(m_Download.c_str()));
    EXPECT_EQ(readFile(m_Download), signedSample(L"maker.exe"));
}

TEST_F(UpdateRun, AVersionMayHoldAnyLetter)
{
    writeFile(m_Edition / L"Version.ini", utf16File(L"[Version]\r\nBuildDate=M\u00E4r 2013\r\n"));
    m_Installation = updFindInstallation(L"-f:Coastal Patrol");
    const std::string program = signedSample(L"maker.exe");
    serveText("/files/dl/VTL_auto_update_M%C3%A4r2013_to_Jun2013_SIZE.TXT", std::to_wstring(program.size()));
    m_Server.serve("/files/dl/VTL_auto_update_M%C3%A4r2013_to_Jun2013.exe", {.body = program});

    ASSERT_EQ(run(), StateDownloaded);
    EXPECT_EQ(m_Update->DownloadPath().view(),
              (m_Downloads / L"VTL_auto_update_M\u00E4r2013_to_Jun2013.exe").wstring());
    EXPECT_EQ(readFile(m_Update->DownloadPath().c_str()), program);
}

TEST_F(UpdateRun, WithoutAFingerprintNobodyIsTrusted)
{
    SetEnvironmentVariableW(kTestSignerVariable, nullptr);
    expectFailure();
}

TEST_F(UpdateRun, CarryingTheMakersCertificateIsNotEnough)
{
    for (const wchar_t* sample : {L"borrower.exe", L"impostor.exe"}) {
        SCOPED_TRACE(sample);
        publish({.body = signedSample(sample)});
        expectFailure();
    }
}

TEST_F(UpdateRun, EvenTheMakersProgramMustHaveTheAnnouncedSize)
{
    const std::string program = signedSample(L"maker.exe");
    serveText(kSizePath, std::to_wstring(program.size() + 1));
    expectFailure();

    // Too much is refused without waiting for the end.
    m_Server.serve(kProgramPath, {.body = program, .stallAfter = program.size() - 1});
    serveText(kSizePath, L"100");
    expectFailure();
}

TEST_F(UpdateRun, WhatIsNoVersionLeadsToNoFurtherRequest)
{
    m_Installation.version = L"";
    const HttpReply replies[] = {
        {.body = utf16File(L"Jun 2013"), .status = 500},
        {.body = "<html>Please log in to this hotspot</html>"},
        {.body = utf16File(L"\\.. \\..\\a")},
        {.body = utf16File(L"\r\n")},
        {.body = ""},
    };
    for (const HttpReply& reply : replies) {
        m_Server.serve(kVersionPath, reply);
        expectFailure();
        EXPECT_EQ(m_Server.requestedPaths().back(), kVersionPath);
    }
}

TEST_F(UpdateRun, WhatIsNoSizeLeadsToNoDownload)
{
    const HttpReply replies[] = {
        {.body = utf16File(L"404 Not found"), .status = 404},
        {.body = utf16File(L"Not found")},
        {.body = utf16File(L"-5")},
    };
    for (const HttpReply& reply : replies) {
        m_Server.serve(kSizePath, reply);
        expectFailure();
        EXPECT_EQ(m_Server.requestedPaths().back(), kSizePath);
    }
}

} // namespace

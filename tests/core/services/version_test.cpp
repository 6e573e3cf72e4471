#include "core/ini/ini_file.h"
#include "core/services/version_interface.h"
#include "core/web/web_client.h"
#include "tests/support/core_test.h"
#include "tests/support/eventually.h"
#include "tests/support/http_server.h"

namespace {

using enum OnlineCheck;

constexpr wchar_t kHost[] = L"127.0.0.1";

class VersionService : public CoreTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Version); }

    void startWebClient()
    {
        m_Web.webInit(L"");
        intRegister<webIHttpClass>(*appGetInterfaceManager(), m_Web);
        ASSERT_TRUE(eventually([&] { return m_Web.webIsOnline(); }));
    }

    void TearDown() override { appGetInterfaceManager()->intUnregisterInterface(webIHttpClass::kCode); }

    OnlineCheck answer()
    {
        EXPECT_TRUE(eventually([&] { return m_Version->verPollOnlineCheck() != NoAnswer; }));
        return m_Version->verPollOnlineCheck();
    }

    HttpServer m_Server;
    webHttpClass m_Web;
    InterfaceRef<verIVersionClass> m_Version = intAcquire<verIVersionClass>();
};

TEST_F(VersionService, SharesItsFileAndSavesItAtEveryRelease)
{
    EXPECT_EQ(m_Version->verGetValue(), 1);
    EXPECT_EQ(m_Version->verOpenFile(), nullptr);
    m_Version->verReleaseFile();

    m_Version->verSetFileName(L"Version.ini");
    iniFileClass* file = m_Version->verOpenFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(m_Version->verOpenFile(), file);
    file->iniGetInt(L"Version", L"Build", 7);
    m_Version->verReleaseFile();
    EXPECT_EQ(iniFileClass{L"Version.ini"}.iniGetInt(L"Version", L"Build"), 7);

    file->iniSetInt(L"Version", L"Build", 8);
    m_Version->verReleaseFile();
    EXPECT_EQ(iniFileClass{L"Version.ini"}.iniGetInt(L"Version", L"Build"), 8);

    writeFile("Version.ini", "[Version]\r\nBuild=9\r\n");
    EXPECT_EQ(m_Version->verOpenFile()->iniGetInt(L"Version", L"Build"), 9);
}

TEST_F(VersionService, ComparesThePublishedTextWithTheBuildStamp)
{
    std::wstring stamp = appGetBuildStamp();
    strToUpper(stamp.data());
    const struct
    {
        std::string response;
        OnlineCheck result;
        std::wstring version;
    } cases[] = {
        {utf16File(stamp + L"\r\nRelease notes"), Current, stamp},
        {utf16File(stamp + L"b\tnotes"), Different, stamp + L"b"},
        {utf16File(L"Jan 2099 and much more than fits"), Different, L"Jan 2099 and much more "},
        {utf16File(L"Jan 2" + std::wstring(1017, L'9')) + "9", Different, L"Jan 2" + std::wstring(18, L'9')},
    };
    startWebClient();
    for (const auto& [response, result, version] : cases) {
        m_Server.serve("/VTL/VERSION.TXT", {.body = response});
        m_Version->verStartOnlineCheck(kHost, L"VTL/VERSION.TXT");
        EXPECT_EQ(answer(), result) << version;
        EXPECT_EQ(m_Version->verGetOnlineVersion(), version);
    }
    EXPECT_EQ(m_Server.requestedPaths().size(), 1 + std::size(cases));
}

TEST_F(VersionService, KeepsAskingUntilItGetsAVersion)
{
    m_Version->verStartOnlineCheck(kHost, L"v");
    EXPECT_EQ(m_Version->verPollOnlineCheck(), NoAnswer);
    startWebClient();

    const HttpReply useless[] = {
        {.body = utf16File(L"Jan 1999")},
        {.body = utf16File(L"Jan-2099")},
        {.body = utf16File(L"Jan 2099"), .status = 404},
        {.body = utf16File(L"Jan 2099"), .breakAfter = 14},
    };
    for (const HttpReply& reply : useless) {
        m_Server.serve("/v", reply);
        // By the second request from now on, the reply to the first has been judged.
        const size_t enough = m_Server.requestedPaths().size() + 2;
        ASSERT_TRUE(eventually(
            [&] { return m_Version->verPollOnlineCheck() != NoAnswer || m_Server.requestedPaths().size() >= enough; }));
        ASSERT_EQ(m_Version->verPollOnlineCheck(), NoAnswer);
    }
    EXPECT_STREQ(m_Version->verGetOnlineVersion(), L"");

    m_Server.serve("/v", {.body = utf16File(L"Jan 2099")});
    EXPECT_EQ(answer(), Different);
}

TEST_F(VersionService, RequestsNothingBeforeAStartAndANewStartEndsTheOldRequest)
{
    m_Server.serve("/old", {.body = utf16File(L"Jan 2001"), .stallAtOnce = true});
    m_Server.serve("/new", {.body = utf16File(L"Feb 2002")});
    startWebClient();
    EXPECT_EQ(m_Version->verPollOnlineCheck(), NoAnswer);

    constexpr int kFirstRequest = 1;
    m_Version->verStartOnlineCheck(kHost, L"old");
    EXPECT_EQ(m_Web.webGetRequestState(kFirstRequest), WebRequestState::Running);
    m_Version->verStartOnlineCheck(kHost, L"new");
    EXPECT_EQ(m_Web.webGetRequestState(kFirstRequest), WebRequestState::Failed);
    EXPECT_EQ(answer(), Different);
    EXPECT_STREQ(m_Version->verGetOnlineVersion(), L"Feb 2002");
}

} // namespace

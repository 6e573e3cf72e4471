#include "core/web/update_server.h"
#include "core/web/web_client.h"
#include "tests/support/core_test.h"
#include "tests/support/eventually.h"
#include "tests/support/http_server.h"
#include "tests/support/program.h"

#include <random>

namespace {

using enum WebRequestState;
using testing::ElementsAre;
using testing::HasSubstr;
using Framing = HttpReply::Framing;

constexpr wchar_t kHost[] = L"127.0.0.1";

/// A stop that waited for a stalled server would take WinHTTP's time-out of 30 seconds.
template <typename Stop>
bool returnsPromptly(Stop stop)
{
    const ULONGLONG start = GetTickCount64();
    stop();
    return GetTickCount64() - start < 20'000;
}

class WebClient : public CoreTest
{
protected:
    void goOnline()
    {
        ASSERT_TRUE(m_Web.webInit(L"Test Agent"));
        ASSERT_TRUE(eventually([&] { return m_Web.webIsOnline(); }));
        m_Connection = m_Web.webConnect(kHost, false);
    }

    int getToBuffer(const wchar_t* path)
    {
        return m_Web.webGetToMemory(m_Connection, path, m_Buffer.data(), static_cast<int>(m_Buffer.size()));
    }

    WebRequestState outcomeOf(int request)
    {
        EXPECT_TRUE(eventually([&] { return m_Web.webGetRequestState(request) != Running; }));
        return m_Web.webGetRequestState(request);
    }

    bool receives(int request, int bytes)
    {
        return eventually([&] { return m_Web.webGetBytesReceived(request) == bytes; });
    }

    bool everyConnectionEnds()
    {
        return eventually([&] { return m_Server.openConnections() == 0; });
    }

    HttpServer m_Server;
    std::string m_Buffer = std::string(2048, '?');
    webHttpClass m_Web;
    int m_Connection = kNoWebId;
};

TEST_F(WebClient, RefusesEverythingUntilTheServerHasAnsweredWithAnyStatus)
{
    m_Server.serve("/CONNECT_TEST.TXT", {.status = 500, .stallAtOnce = true});
    ASSERT_TRUE(m_Web.webInit(L"Test Agent"));
    ASSERT_TRUE(eventually([&] { return !m_Server.requestedPaths().empty(); }));
    EXPECT_FALSE(m_Web.webIsOnline());
    EXPECT_EQ(m_Web.webConnect(kHost, false), kNoWebId);
    EXPECT_EQ(m_Web.webGetToMemory(1, L"a", m_Buffer.data(), 8), kNoWebId);
    EXPECT_EQ(m_Web.webGetToFile(1, L"a", L"a.bin"), kNoWebId);
    EXPECT_THAT(listFolder(), ElementsAre());

    m_Server.release();
    ASSERT_TRUE(eventually([&] { return m_Web.webIsOnline(); }));
    EXPECT_EQ(m_Web.webConnect(kHost, false), 1);
    EXPECT_THAT(m_Server.requestedPaths(), ElementsAre("/CONNECT_TEST.TXT"));
    EXPECT_THAT(m_Server.lastRequest(), HasSubstr("User-Agent: Test Agent\r\n"));
}

TEST_F(WebClient, ARefusedConnectionIsNoResponse)
{
    const HttpServer down{HttpServer::Mode::Down};
    const InternetHandle connection = webOpenConnection(webOpenSession(L""), kHost, webGetUpdateServer().port);
    ASSERT_TRUE(connection);
    const webTransfer test{webOpenGetRequest(connection, L"a"), nullptr};
    ASSERT_TRUE(eventually([&] { return test.state() != Running; }));
    EXPECT_EQ(test.state(), Failed);
}

TEST_F(WebClient, OnlyAWholeBodyWithASuccessStatusIsDone)
{
    const std::string fits(2047, 'x');
    const struct
    {
        const char* what;
        HttpReply reply;
        WebRequestState state;
        std::string received;
    } cases[] = {
        {"plain", {.body = "hello"}, Done, "hello"},
        {"empty", {}, Done, ""},
        {"chunked", {.body = "hello", .framing = Framing::Chunked}, Done, "hello"},
        {"no length", {.body = "hello", .framing = Framing::None}, Done, "hello"},
        {"just fits", {.body = fits}, Done, fits},
        {"not found", {.body = "an error page", .status = 404}, Failed, ""},
        {"server error", {.body = "an error page", .status = 503}, Failed, ""},
        {"short", {.body = "hello", .breakAfter = 4}, Failed, "hell"},
        {"no body at all", {.body = "hello", .breakAfter = 0}, Failed, ""},
    };
    goOnline();
    for (const auto& [what, reply, state, received] : cases) {
        SCOPED_TRACE(what);
        m_Server.serve("/folder/file.txt", reply);
        const int request = getToBuffer(L"folder/file.txt");
        EXPECT_EQ(outcomeOf(request), state);
        EXPECT_EQ(m_Web.webFinishRequest(request), std::ssize(received));
        EXPECT_EQ(m_Buffer, received + std::string(2048 - received.size(), '\0'));
    }
}

TEST_F(WebClient, ABodyThatWouldFillTheBufferFailsAndKeepsWhatCameBefore)
{
    goOnline();
    m_Server.serve("/a", {.body = "12345678", .stallAfter = 5});
    const int request = m_Web.webGetToMemory(m_Connection, L"a", m_Buffer.data(), 8);
    ASSERT_TRUE(receives(request, 5));
    m_Server.release();
    EXPECT_EQ(outcomeOf(request), Failed);
    EXPECT_EQ(m_Buffer.substr(0, 9), std::string("12345\0\0\0?", 9));
}

TEST_F(WebClient, DownloadsToFilesWhileAnotherRequestIsStalled)
{
    std::string body(1'000'000, '\0');
    std::ranges::generate(body, std::mt19937{});
    m_Server.serve("/slow", {.body = body, .stallAfter = 300'000});
    m_Server.serve("/fast", {.body = "new"});
    writeFile("fast.bin", "an earlier and longer file");
    goOnline();

    const int slow = m_Web.webGetToFile(m_Connection, L"slow", L"slow.bin");
    const int fast = m_Web.webGetToFile(m_Connection, L"fast", L"fast.bin");
    EXPECT_EQ(outcomeOf(fast), Done);
    EXPECT_EQ(m_Web.webFinishRequest(fast), 3);
    EXPECT_EQ(readFile("fast.bin"), "new");

    ASSERT_TRUE(receives(slow, 300'000));
    EXPECT_EQ(m_Web.webGetRequestState(slow), Running);
    m_Web.webDisconnect(m_Connection);
    m_Server.release();
    EXPECT_EQ(outcomeOf(slow), Done);
    EXPECT_EQ(m_Web.webFinishRequest(slow), 1'000'000);
    EXPECT_TRUE(readFile("slow.bin") == body);
}

TEST_F(WebClient, ARequestWithNowhereToPutItsBodyFailsAtOnce)
{
    goOnline();
    EXPECT_EQ(m_Web.webGetToMemory(m_Connection, L"a", nullptr, 8), 1);
    EXPECT_EQ(m_Web.webGetToMemory(m_Connection, L"a", m_Buffer.data(), -1), 2);
    EXPECT_EQ(m_Web.webGetToFile(m_Connection, L"a", L"no folder\\a.bin"), 3);
    for (const int request : {1, 2, 3, 99})
        EXPECT_EQ(m_Web.webGetRequestState(request), Failed);
}

TEST_F(WebClient, FinishingAStalledRequestHandsItsBufferOrFileBackAtOnce)
{
    m_Server.serve("/a", {.body = "early and late", .stallAfter = 5});
    goOnline();
    const int toMemory = getToBuffer(L"a");
    const int toFile = m_Web.webGetToFile(m_Connection, L"a", L"a.bin");
    for (const int request : {toMemory, toFile}) {
        ASSERT_TRUE(receives(request, 5));
        EXPECT_TRUE(returnsPromptly([&] { EXPECT_EQ(m_Web.webFinishRequest(request), 5); }));
        EXPECT_EQ(m_Web.webGetRequestState(request), Failed);
        EXPECT_EQ(m_Web.webFinishRequest(request), 0);
    }
    EXPECT_TRUE(MoveFileW(L"a.bin", L"moved.bin"));

    m_Server.release();
    ASSERT_TRUE(everyConnectionEnds());
    EXPECT_STREQ(m_Buffer.c_str(), "early");
    EXPECT_EQ(readFile("moved.bin"), "early");
}

TEST_F(WebClient, StalledRequestsOutliveTheShutdownAndTheCoreWithoutHarm)
{
    m_Server.serve("/a", {.body = "late", .stallAtOnce = true});
    goOnline();
    const int request = getToBuffer(L"a");
    m_Web.webGetToFile(m_Connection, L"a", L"a.bin");
    ASSERT_TRUE(eventually([&] { return m_Server.requestedPaths().size() == 3; }));

    EXPECT_TRUE(returnsPromptly([&] { m_Web.webShutdown(); }));
    EXPECT_EQ(m_Web.webGetRequestState(request), Failed);
    EXPECT_EQ(m_Web.webConnect(kHost, false), kNoWebId);
    sysStopCoreServices();

    m_Server.release();
    ASSERT_TRUE(everyConnectionEnds());
    EXPECT_STREQ(m_Buffer.c_str(), "");
    EXPECT_EQ(readFile("a.bin"), "");
}

TEST_F(WebClient, ALateAnswerToAnAbandonedTestDoesNotBringItOnline)
{
    m_Server.serve("/CONNECT_TEST.TXT", {.stallAtOnce = true});
    m_Web.webInit(L"");
    ASSERT_TRUE(eventually([&] { return !m_Server.requestedPaths().empty(); }));
    EXPECT_TRUE(returnsPromptly([&] { m_Web.webShutdown(); }));
    m_Server.release();
    ASSERT_TRUE(everyConnectionEnds());
    EXPECT_FALSE(m_Web.webIsOnline());

    goOnline();
    EXPECT_EQ(m_Connection, 1);
}

TEST_F(WebClient, AProgramEndsAlthoughItsRequestIsStillBlocked)
{
    m_Server.serve("/a", {.body = "early and late", .stallAfter = 5});
    const RunningProgram client{IMPATIENT_CLIENT_PATH};
    EXPECT_TRUE(returnsPromptly([&] { EXPECT_EQ(client.awaitExit(), 0); }));
    EXPECT_EQ(readFile("a.bin"), "early");
}

TEST_F(WebClient, ConnectionsAreSharedPerHostAndCounted)
{
    goOnline();
    EXPECT_EQ(m_Web.webConnect(L"localhost", false), 2);
    EXPECT_EQ(m_Web.webConnect(L"LocalHost", false), 2);
    EXPECT_EQ(m_Web.webConnect(L"localhost", true), kNoWebId);
    EXPECT_EQ(m_Web.webConnect(nullptr, false), kNoWebId);

    EXPECT_EQ(m_Web.webConnect(kHost, false), 1);
    m_Web.webDisconnect(1);
    EXPECT_NE(getToBuffer(L"a"), kNoWebId);
    m_Web.webDisconnect(1);
    EXPECT_EQ(getToBuffer(L"a"), kNoWebId);
    EXPECT_EQ(m_Web.webConnect(kHost, false), 3);

    EXPECT_EQ(webNextId(INT_MAX), 1);
}

} // namespace

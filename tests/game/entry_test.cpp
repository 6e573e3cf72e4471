/*
 * Runs the program's entry function with its window refused, to check that it still winds down in
 * order. The test takes the window class name first, so creation reaches refuseTheWindow, which
 * looks at the running services. Once appWinMain has returned, the same web client must be
 * offline.
 */
#include "core/services/interface_ref.h"
#include "core/web/web_client_interface.h"
#include "engine/url_opener.h"
#include "game/entry.h"
#include "tests/support/eventually.h"
#include "tests/support/files.h"
#include "tests/support/http_server.h"

#include <gmock/gmock.h>

namespace {

webIHttpClass* g_WebClient = nullptr;

LRESULT CALLBACK refuseTheWindow(HWND, UINT message, WPARAM, LPARAM)
{
    // This message arrives while the window is being created, when the services should be up.
    // Answering it with FALSE makes the creation fail.
    if (message == WM_NCCREATE) {
        EXPECT_TRUE(intAcquire<qnIQuarnelOpenURLClass>());
        g_WebClient = intAcquire<webIHttpClass>().get();
        EXPECT_TRUE(g_WebClient && eventually([] { return g_WebClient->webIsOnline(); }));
    }
    return FALSE;
}

TEST(Entry, WithoutAWindowTheProgramStopsWhatItStartedAndEndsWith0)
{
    const ScratchFolder installation;
    const HttpServer server;
    WNDCLASSW taken{};
    taken.lpfnWndProc = refuseTheWindow;
    taken.hInstance = GetModuleHandleW(nullptr);
    taken.lpszClassName = L"qnWindowClass";
    ASSERT_TRUE(RegisterClassW(&taken));

    EXPECT_EQ(appWinMain(taken.hInstance, nullptr, L"", SW_SHOW), 0);
    UnregisterClassW(taken.lpszClassName, taken.hInstance);
    ASSERT_TRUE(g_WebClient);
    EXPECT_FALSE(g_WebClient->webIsOnline());
    EXPECT_THAT(server.lastRequest(), testing::HasSubstr("User-Agent: game_window_tests\r\n"));
}

} // namespace

#include "core/images/bitmap_image.h"
#include "core/services/application_shell.h"
#include "engine/url_opener.h"
#include "game/main_window.h"
#include "game/pre_init.h"
#include "game/splash.h"
#include "game/system.h"
#include "standin/graphics/graphics.h"
#include "standin/graphics/window_capture.h"
#include "standin/menu/display_manager.h"
#include "standin/registered.h"
#include "standin/small_modules.h"
#include "tests/support/core_test.h"
#include "tests/support/test_window.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

/// The screen is that of ./dev: 1280 x 960.
class MainWindow : public CoreTest
{
protected:
    ~MainWindow() override
    {
        // The window has to go first: Windows does not unregister a class that still has a window.
        appDestroyMainWindow();
        UnregisterClassW(L"qnWindowClass", GetModuleHandleW(nullptr));
        appUndoPreInit();
        standin::g_Journal = nullptr;
    }

    static void open()
    {
        appPreInit();
        // An exception ends the test itself, whereas a failed ASSERT in a helper would only leave
        // the helper.
        if (!appCreateMainWindow(GetModuleHandleW(nullptr), SW_SHOW))
            throw std::runtime_error{"no window"};
    }

    static void configure(std::string_view text) { writeFile("game_window_tests.INI", text); }

    /// What the modules hear of the message.
    static std::vector<std::wstring> send(UINT message, WPARAM first)
    {
        std::vector<std::wstring> told;
        // The function refers to the local vector, so it must be removed before this method
        // returns. SendMessageW comes back only after the window has handled the message, so the
        // list is complete by then.
        standin::g_Journal = [&](const std::wstring& line) { told.push_back(line); };
        SendMessageW(g_hWnd, message, first, 0);
        standin::g_Journal = nullptr;
        return told;
    }

    static standin::Picture repainted()
    {
        // RDW_UPDATENOW has the window painted before the call returns, so the capture cannot show
        // an older picture.
        RedrawWindow(g_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return standin::captureWindow(g_hWnd).value();
    }
};

TEST_F(MainWindow, CoversTheMonitorWhateverTheSettingsSay)
{
    // Position and width add up to 4000000000, more than a signed 32-bit integer can hold, so
    // settings that were merely added would overflow.
    configure("[Window]\nWindowPosX=2000000000\nWindowPosY=30\nWindowWidth=2000000000\nWindowHeight=200\n");
    open();

    RECT area;
    g_Shell.appGetWindowRect(&area);
    EXPECT_THAT(area, FieldsAre(0, 0, 1280, 960));
    g_Shell.appGetSavedWindowRect(&area);
    EXPECT_THAT(area, FieldsAre(0, 0, 1280, 960));
    EXPECT_TRUE(GetWindowLongW(g_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(g_Shell.appGetSharedValue());
    EXPECT_FALSE(cursorIsShown());
}

TEST_F(MainWindow, TellsTheModulesOfEachChangeOfActivation)
{
    const standin::Registered<standin::InputManager> input;
    const standin::Registered<standin::DisplayManager> display;
    const standin::Registered<standin::Graphics> graphics;
    const standin::Registered<standin::NetworkLayer> network;
    const auto activated = ElementsAre(L"inpSetActive 1", L"dspSetActive 1", L"gfxSetActive 1");
    const auto deactivated = ElementsAre(L"inpSetActive 0", L"dspSetActive 0", L"gfxSetActive 0", L"netDeactivate");
    open();

    EXPECT_THAT(send(WM_ACTIVATE, WA_CLICKACTIVE), activated);
    EXPECT_THAT(send(WM_ACTIVATE, WA_CLICKACTIVE), IsEmpty());
    // The low word holds the activation state and the high word says that the window is minimized.
    // The whole value is 0x10000 and not zero, so the window must look at the low word alone.
    EXPECT_THAT(send(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1)), deactivated);
    EXPECT_TRUE(IsIconic(g_hWnd));
    // The modules already count as inactive, so a second message of the same meaning must not
    // reach them.
    EXPECT_THAT(send(WM_ACTIVATEAPP, FALSE), IsEmpty());
    EXPECT_THAT(send(WM_ACTIVATEAPP, TRUE), activated);
    EXPECT_THAT(send(WM_KILLFOCUS, 0), deactivated);
}

TEST_F(MainWindow, IgnoresTheSystemCommandsInFullScreenOnly)
{
    open();
    send(WM_SYSCOMMAND, SC_MAXIMIZE);
    EXPECT_FALSE(IsZoomed(g_hWnd));

    g_Shell.appSetWindowed(1);
    send(WM_SYSCOMMAND, SC_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(g_hWnd));
}

TEST_F(MainWindow, ShowsASmallSplashWholeAndUprightUntilItIsCleared)
{
    // The default palette has three bits of red, three of green and two of blue.
    constexpr std::byte kRed{0xE0};
    constexpr std::byte kBlue{0x03};
    imgBMPImageClass image{2, 2, 8};
    image.imgGetData()[0] = kRed;
    // The two coloured pixels lie in opposite corners, so a picture turned upside down or cut off
    // would miss at least one of them.
    image.imgGetData()[image.imgGetStride() + 1] = kBlue;
    const auto colorOf = [&](std::byte index) {
        return standin::kOpaqueBlack | std::bit_cast<uint32_t>(image.imgGetPalette()->at(static_cast<size_t>(index)));
    };
    ASSERT_TRUE(image.imgSave(L"Small.BMP"));
    configure("[Startup]\nLoadingScreen=Small.BMP\n");
    open();

    const standin::Picture window = repainted();
    // The splash is stretched to 1024 x 768 and centred: (1280 - 1024) / 2 = 128 and (960 - 768) /
    // 2 = 96. These are its first and last pixels, and the next two points lie just outside.
    EXPECT_EQ(window.at(128, 96), colorOf(kRed));
    EXPECT_EQ(window.at(1151, 863), colorOf(kBlue));
    EXPECT_EQ(window.at(127, 95), standin::kOpaqueBlack);
    EXPECT_EQ(window.at(1152, 864), standin::kOpaqueBlack);

    appClearSplash();
    EXPECT_EQ(repainted().at(128, 96), standin::kOpaqueBlack);
}

TEST_F(MainWindow, StaysBlackWithASplashThatCannotBeRead)
{
    // The signature is right but the headers are missing, so the first two bytes alone must not be
    // taken as proof of an image.
    writeFile("InitScreen.BMP", "BM, and no more");
    open();
    EXPECT_EQ(repainted().at(640, 480), standin::kOpaqueBlack);
}

TEST_F(MainWindow, MakesWayForTheBrowserAtShutdown)
{
    open();
    // This kind opens no page but still counts as a request made, which is enough for the shutdown
    // to minimize the window.
    intAcquire<qnIQuarnelOpenURLClass>()->urlRequest(UrlRequest::Waiting, nullptr);
    appShutdownSystem();
    EXPECT_TRUE(IsIconic(g_hWnd));
}

TEST(Splash, IsCentredOnALargeScreenAndSqueezedOnASmallOne)
{
    // Each direction is treated separately. A width of 1920 leaves (1920 - 1024) / 2 = 448 on
    // either side, while a height of 720 is below 768, so the splash is squeezed to fill it.
    EXPECT_THAT(appPlaceSplash(1920, 1080), FieldsAre(448, 156, 1472, 924));
    EXPECT_THAT(appPlaceSplash(1280, 720), FieldsAre(128, 0, 1152, 720));
    EXPECT_THAT(appPlaceSplash(800, 600), FieldsAre(0, 0, 800, 600));
}

} // namespace

/*
 * Runs the real updater program against a local HTTP server and watches it from outside, through
 * its windows, its exit code, the processes it starts and the files it leaves. A test sets what
 * the server offers, calls start, and then either waits for the end or works the dialog. The
 * expect methods first close the message box, if one is due, and then wait for the exit, because
 * the program stays open until its box is gone. The server and folders come from the fixture, and
 * m_Program holds the run in progress.
 */
#include "tests/support/eventually.h"
#include "tests/support/program.h"
#include "tests/tools/updater/updater_fixture.h"
#include "tools/updater/resource.h"

#include <commctrl.h>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::wstring textOf(HWND dialog, int control)
{
    // The size passed below counts the terminating zero, so a longer text is cut to 255
    // characters.
    wchar_t text[256]{};
    SendDlgItemMessageW(dialog, control, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

class Hollarin : public UpdaterTest
{
protected:
    void start() { m_Program.emplace(TEST_HOLLARIN_PATH, L"-f:\"Coastal Patrol\" -p:\"" + m_Game.native() + L'"'); }

    HWND dialog() { return m_Program->awaitWindow(L"Vantorel Auto Updater"); }

    void dismissBox(const wchar_t* caption, const std::wstring& text)
    {
        // The control identifier that a Windows message box gives to its text.
        constexpr int kBoxText = 0xFFFF;
        const HWND box = m_Program->awaitWindow(caption);
        EXPECT_EQ(textOf(box, kBoxText), text);
        // Posted and not sent, so the test does not wait inside the box's own closing.
        PostMessageW(box, WM_CLOSE, 0, 0);
    }

    void expectNothingStartedOrLeft()
    {
        // Must come first: the process count and the folder are final only after the exit.
        EXPECT_EQ(m_Program->awaitExit(), 0);
        EXPECT_EQ(m_Program->processesStarted(), 0);
        EXPECT_THAT(listFolder(m_Downloads), IsEmpty());
    }

    void expectFailure()
    {
        start();
        dismissBox(L"Error", L"Error was encountered while downloading udpate.\n"
                             L"Please check your Internet connection and contact Quarnel.");
        expectNothingStartedOrLeft();
        // Shows that the failure came at the program itself and not at an earlier request.
        EXPECT_EQ(m_Server.requestedPaths().back(), kProgramPath);
    }

    void expectCancellation()
    {
        dismissBox(L"Info", L"Download was cancelled, update not installed.");
        expectNothingStartedOrLeft();
    }

    // Each start replaces the run before, which lets a test go through several runs in a loop.
    std::optional<RunningProgram> m_Program;
};

TEST_F(Hollarin, DownloadsAndStartsTheMakersUpdate)
{
    start();
    EXPECT_EQ(m_Program->awaitExit(), 0);

    EXPECT_EQ(m_Program->processesStarted(), 1);
    // The started update leaves the arguments it was given in this file: the game's program and
    // its folder.
    EXPECT_EQ(readFile(m_Edition / L"Started.txt"),
              utf16File(L"/APP=" + m_Game.native() + L"\\Coastal Patrol.exe /D=" + m_Game.native()));
    EXPECT_EQ(readFile(m_Download), signedSample(L"maker.exe"));
    EXPECT_THAT(m_Server.requestedPaths(), ElementsAre("/CONNECT_TEST.TXT", kVersionPath, kSizePath, kProgramPath));
    EXPECT_THAT(m_Server.lastRequest(), testing::HasSubstr("User-Agent: Hollarin\r\n"));
}

TEST_F(Hollarin, EndsByItselfWhenUpToDate)
{
    // The same month as the installed "Mar 2013", but in capitals and with a line break, neither
    // of which may make it look newer.
    serveText(kVersionPath, L"MAR 2013\r\n");
    start();
    expectNothingStartedOrLeft();
    EXPECT_EQ(m_Server.requestedPaths().back(), kVersionPath);
}

TEST_F(Hollarin, FailsWhenTheProgramIsNotFound)
{
    // The body is a properly signed program, so only the status can be the reason to refuse it.
    publish({.body = signedSample(L"maker.exe"), .status = 404});
    expectFailure();
}

TEST_F(Hollarin, RefusesAShortBody)
{
    // With a content length the missing bytes can be counted; with chunks only the absent last
    // chunk tells that the body is incomplete.
    for (const auto framing : {HttpReply::Framing::ContentLength, HttpReply::Framing::Chunked}) {
        publish({.body = signedSample(L"maker.exe"), .framing = framing, .breakAfter = 5000});
        expectFailure();
    }
}

TEST_F(Hollarin, RefusesAnUnsignedProgram)
{
    publish({.body = signedSample(L"unsigned.exe")});
    expectFailure();
}

TEST_F(Hollarin, RefusesAnAlteredProgram)
{
    // A change that would not keep it from running.
    std::string program = signedSample(L"maker.exe");
    // If the text is not found, at throws, so the test cannot go on with an unaltered program.
    program.at(program.find("This program")) = 't';
    publish({.body = program});
    expectFailure();
}

TEST_F(Hollarin, RefusesAProgramThatSomebodyElseSigned)
{
    publish({.body = signedSample(L"stranger.exe")});
    expectFailure();
}

TEST_F(Hollarin, ShowsItsProgressAndIsCancelledByTheButtonEnterOrEsc)
{
    // The body has 410600 bytes and stops after 163840. In whole kilobytes that is 160 of 400, and
    // the bar stands at 40.
    publish({.body = std::string(400 * 1024 + 1000, 'x'), .stallAfter = 160 * 1024});
    for (const WPARAM key : {0, VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key);
        start();
        const HWND window = dialog();
        ASSERT_TRUE(eventually([&] { return textOf(window, IDC_PROGRESS_TEXT) == L"160 / 400 KB"; }));
        EXPECT_EQ(SendDlgItemMessageW(window, IDC_PROGRESS_BAR, PBM_GETPOS, 0, 0), 40);
        EXPECT_EQ(textOf(window, IDC_EDITION), L"Coastal Patrol");
        EXPECT_EQ(textOf(window, IDC_INSTALLED_VERSION), L"Mar 2013");
        EXPECT_EQ(textOf(window, IDC_ONLINE_VERSION), L"Jun 2013");
        EXPECT_EQ(textOf(window, IDC_STATUS), L"Downloading...");
        // The partial file must exist now, or the empty folder after the cancellation would prove
        // nothing.
        EXPECT_TRUE(fs::exists(m_Download));

        // Key 0 stands for a click. The keys are posted so that they pass through the program's
        // message loop, where a dialog handles Enter and Esc.
        PostMessageW(GetDlgItem(window, IDC_CANCEL_DOWNLOAD), key ? WM_KEYDOWN : BM_CLICK, key, 0);
        expectCancellation();
    }
}

TEST_F(Hollarin, WithoutAServerItWaitsUntilItIsCancelled)
{
    const HttpServer down{HttpServer::Mode::Down};
    start();
    const HWND window = dialog();
    // Sent messages return once they are handled, so fifty ticks are over before the texts are
    // read, without waiting for a real timer.
    for (int tick = 0; tick < 50; ++tick)
        SendMessageW(window, WM_TIMER, 1, 0);
    EXPECT_EQ(textOf(window, IDC_ONLINE_VERSION), L"Checking online...");
    EXPECT_EQ(textOf(window, IDC_STATUS), L"Initiating download...");

    PostMessageW(window, WM_COMMAND, IDC_CANCEL_DOWNLOAD, 0);
    expectCancellation();
}

} // namespace

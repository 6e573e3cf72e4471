#include "game/url_opener.h"

#include "build_settings.h"
#include "core/platform/scoped_com.h"
#include "core/services/application_shell.h"
#include "core/services/interface_ref.h"
#include "core/text/format.h"

#include <shellapi.h>

namespace {

constexpr wchar_t kLocalManual[] = L"manual\\Vantorel.htm";

qnQuarnelOpenURLClass g_Opener;

// The address becomes a browser's command line, where a blank or a quote would start further arguments. Characters
// beyond ASCII are escaped as well, since a conversion to the ANSI code page turns some of them into these.
void appendEscaped(PathBuffer& address, const PathBuffer& text)
{
    constexpr int kMostBytesPerCharacter = 3;
    char bytes[kPathLength * kMostBytesPerCharacter]{};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);

    for (const unsigned char byte : std::string_view{bytes}) {
        const bool isHarmless = byte > ' ' && byte <= '~' && byte != '"' && byte != '\'';
        FixedText<4> piece;
        strFormatTo(piece, isHarmless ? L"%c" : L"%%%02X", byte);
        if (std::ssize(address.view()) + std::ssize(piece.view()) >= address.capacity())
            return;
        strAppend(address, piece);
    }
}

/// Empty for a kind that is no page.
PathBuffer addressOf(UrlRequest kind, const PathBuffer& suffix)
{
    PathBuffer address;
    if (kind == UrlRequest::OnlineManual) {
        strFormatTo(address, L"http://%s/man/vtl/Vantorel.htm", build_settings::kWebHost);
    } else if (kind == UrlRequest::StorePage) {
        strFormatTo(address, L"https://%s/store.htm", build_settings::kStoreHost);
    } else if (kind == UrlRequest::AddonPage) {
        strFormatTo(address, L"https://%s/dlc.php", build_settings::kStoreHost);
        appendEscaped(address, suffix);
    }
    return address;
}

/// The program that the local manual would be opened with; empty when there is none.
PathBuffer findBrowser()
{
    // The shell's results up to this are error codes.
    constexpr INT_PTR kLastError = 32;
    static_assert(kPathLength >= MAX_PATH);

    const PathBuffer manual = pathCombined(g_Shell.appGetProgramDirectory(), kLocalManual);
    PathBuffer browser;
    const bool found = reinterpret_cast<INT_PTR>(FindExecutableW(manual, nullptr, browser.data())) > kLastError;
    return found ? browser : PathBuffer{};
}

} // namespace

void urlLaunchThroughShell(const wchar_t* file, const wchar_t* parameters, const wchar_t* workingFolder)
{
    ShellExecuteW(nullptr, L"open", file, parameters, workingFolder, SW_SHOWNORMAL);
}

void qnQuarnelOpenURLClass::urlStartThread()
{
    urlStopThread();
    m_RequestMade = false;
    m_Kind = UrlRequest::Waiting;
    m_HandedOver = UniqueHandle{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    if (m_HandedOver)
        m_Thread = UniqueHandle{CreateThread(nullptr, 0, urlThreadProc, this, 0, nullptr)};
}

void qnQuarnelOpenURLClass::urlStopThread()
{
    if (!m_Thread)
        return;
    handOver(UrlRequest::Stop, nullptr);
    WaitForSingleObject(m_Thread.get(), INFINITE);
    m_Thread.reset();
}

void qnQuarnelOpenURLClass::urlRequest(UrlRequest kind, const wchar_t* suffix)
{
    m_RequestMade = true;
    if (m_Thread && kind > UrlRequest::Stop)
        handOver(kind, suffix);
}

void qnQuarnelOpenURLClass::handOver(UrlRequest kind, const wchar_t* suffix)
{
    if (m_Kind != UrlRequest::Waiting)
        return;
    m_Kind = kind;
    m_Suffix = suffix;
    SetEvent(m_HandedOver.get());
}

DWORD WINAPI qnQuarnelOpenURLClass::urlThreadProc(void* opener) noexcept
{
    const ScopedCom com{COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE};
    static_cast<qnQuarnelOpenURLClass*>(opener)->serveOneRequest();
    return 1;
}

void qnQuarnelOpenURLClass::serveOneRequest()
{
    const PathBuffer browser = findBrowser();
    WaitForSingleObject(m_HandedOver.get(), INFINITE);

    const PathBuffer address = addressOf(m_Kind, m_Suffix);
    if (address.empty())
        return;
    if (browser.empty())
        m_Launch(address, nullptr, g_Shell.appGetSavedGameDirectory());
    else
        m_Launch(browser, address, g_Shell.appGetSavedGameDirectory());
}

void urlStartOpener()
{
    g_Opener.urlStartThread();
    intRegister<qnIQuarnelOpenURLClass>(*appGetInterfaceManager(), g_Opener);
}

void urlStopOpener()
{
    g_Opener.urlStopThread();
    appGetInterfaceManager()->intUnregisterInterface(qnIQuarnelOpenURLClass::kCode);
}

bool urlWasRequested()
{
    return g_Opener.urlWasRequestMade();
}

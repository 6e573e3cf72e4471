/*
 * Checks which page the URL opener launches for a series of requests, and with what address. The
 * opener gets recordLaunch in place of a real launch, so each launch ends up in g_Launches and no
 * browser appears. launchesFor runs one full cycle of start, requests and stop, and hands over
 * what was recorded. ScopedBrowser adds a file association for the test in which a program is
 * looked up.
 */
#include "build_settings.h"
#include "core/services/application_shell.h"
#include "game/url_opener.h"
#include "tests/support/core_test.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

/// File, parameters and working folder.
using Launch = std::tuple<std::wstring, std::wstring, std::wstring>;

std::vector<Launch> g_Launches;

void recordLaunch(const wchar_t* file, const wchar_t* parameters, const wchar_t* folder)
{
    g_Launches.push_back({file, parameters ? parameters : L"", folder});
}

class UrlOpener : public CoreTest
{
protected:
    /// The requests come right after the start and right before the stop.
    std::vector<Launch> launchesFor(std::initializer_list<UrlRequest> kinds, const std::wstring& suffix = L"")
    {
        m_Opener.urlStartThread();
        // The same opener serves several cycles, so starting has to clear the mark left by the
        // previous one.
        EXPECT_FALSE(m_Opener.urlWasRequestMade());
        for (const UrlRequest kind : kinds)
            m_Opener.urlRequest(kind, suffix.c_str());
        m_Opener.urlStopThread();
        // Any kind counts as a request, even one that opens no page.
        EXPECT_EQ(m_Opener.urlWasRequestMade(), kinds.size() > 0);
        // Emptying the list keeps these launches out of the next cycle's result.
        return std::exchange(g_Launches, {});
    }

    static auto opensOnly(const std::wstring& address)
    {
        return ElementsAre(FieldsAre(address, L"", g_Shell.appGetSavedGameDirectory()));
    }

    qnQuarnelOpenURLClass m_Opener{recordLaunch};
    const std::wstring m_Store = std::wstring{L"https://"} + build_settings::kStoreHost;
    const std::wstring m_Manual = std::wstring{L"http://"} + build_settings::kWebHost + L"/man/vtl/Vantorel.htm";
};

TEST_F(UrlOpener, OpensTheFirstPageThatIsRequested)
{
    using enum UrlRequest;
    // Only the add-on page takes the suffix. An escape or fragment already in it passes unchanged,
    // as %41 and #top show.
    EXPECT_THAT(launchesFor({OnlineManual}, L"?unused"), opensOnly(m_Manual));
    EXPECT_THAT(launchesFor({AddonPage}, L"?id=7&x=%41#top"), opensOnly(m_Store + L"/dlc.php?id=7&x=%41#top"));
    EXPECT_THAT(launchesFor({AddonPage}), opensOnly(m_Store + L"/dlc.php"));
    // Stop does not keep the later store page from opening, but once a page is chosen the manual
    // is dropped.
    EXPECT_THAT(launchesFor({Stop, StorePage, OnlineManual}), opensOnly(m_Store + L"/store.htm"));

    EXPECT_THAT(launchesFor({}), IsEmpty());
    EXPECT_THAT(launchesFor({Waiting, Stop}), IsEmpty());
    EXPECT_THAT(launchesFor({UrlRequest{5}}), IsEmpty());
}

TEST_F(UrlOpener, TheSuffixCannotAddArgumentsOrOverflowTheAddress)
{
    // Quotes, blanks and control characters become escapes, and U+FF02 becomes its three UTF-8
    // bytes EF BC 82.
    EXPECT_THAT(launchesFor({UrlRequest::AddonPage}, L"?a\" --run 'b'\t\n\x7F\uFF02"),
                opensOnly(m_Store + L"/dlc.php?a%22%20--run%20%27b%27%09%0A%7F%EF%BC%82"));

    const std::wstring page = m_Store + L"/dlc.php";
    // The filling brings the address to exactly 259 characters, the most that is kept, so every y
    // must be cut off.
    const std::wstring filling(259 - page.size(), L'x');
    EXPECT_THAT(launchesFor({UrlRequest::AddonPage}, filling + std::wstring(300, L'y')), opensOnly(page + filling));
    // Part of an escape would make another character.
    EXPECT_THAT(launchesFor({UrlRequest::AddonPage}, filling.substr(2) + L" y"), opensOnly(page + filling.substr(2)));
}

/// Gives this process file associations of its own, in which a program opens ".htm" files.
class ScopedBrowser
{
public:
    explicit ScopedBrowser(const std::wstring& program)
    {
        HKEY classes = nullptr;
        RegCreateKeyW(HKEY_CURRENT_USER, kKey, &classes);
        // The key's handle is closed when the constructor ends, while the override lasts until the
        // destructor.
        const UniqueResource<HKEY, RegCloseKey> owner{classes};
        RegSetValueW(classes, L".htm", REG_SZ, L"page", 0);
        RegSetValueW(classes, LR"(page\shell\open\command)", REG_SZ, (L'"' + program + LR"(" "%1")").c_str(), 0);
        RegOverridePredefKey(HKEY_CLASSES_ROOT, classes);
    }

    ~ScopedBrowser()
    {
        // The override goes first, so that HKEY_CLASSES_ROOT no longer leads to the keys being
        // deleted.
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    }

private:
    static constexpr const wchar_t* kKey = LR"(Software\UrlOpenerTest)";
};

TEST_F(UrlOpener, PrefersTheProgramThatOpensTheLocalManual)
{
    const std::filesystem::path program = m_Scratch.path() / L"browser.exe";
    // An empty file will do, because the launch is only recorded and the program never runs.
    writeFile(program, "");
    const ScopedBrowser browser{program};
    EXPECT_THAT(launchesFor({UrlRequest::OnlineManual}), opensOnly(m_Manual));

    // The local manual serves only to find the program. The page opened is still the web address,
    // now passed as a parameter and no longer as the file.
    writeFile("manual/Vantorel.htm", "<html></html>");
    EXPECT_THAT(launchesFor({UrlRequest::OnlineManual}),
                ElementsAre(FieldsAre(program.wstring(), m_Manual, g_Shell.appGetSavedGameDirectory())));
}

} // namespace

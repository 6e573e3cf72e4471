#include "tools/dialog/application.h"
#include "tools/dialog/dialog.h"

#include <gmock/gmock.h>

#include <functional>

#include <commctrl.h>

namespace {

constexpr int kTemplate = 1;
constexpr int kEdit = 10;
constexpr int kButton = 11;
constexpr int kBar = 12;
constexpr UINT_PTR kTimer = 7;

std::vector<std::string> g_Events;

// Runs a script from a timer, so inside the modal loop.
class ScriptedDialog : public CDialogEx
{
public:
    using Script = std::function<void(ScriptedDialog&)>;
    using CDialogEx::SetProgress;

    explicit ScriptedDialog(Script script, int id = kTemplate) : CDialogEx{id}, m_Script{std::move(script)} {}

    void press(WPARAM key) { PostMessageW(GetDlgItem(Window(), kEdit), WM_KEYDOWN, key, 0); }

    FixedText<8> text{L"before"};

private:
    MessageMap GetMessageMap() const override
    {
        static constexpr MessageHandler kMap[] = {
            onPaint<&ScriptedDialog::OnPaint>(),          onDestroy<&ScriptedDialog::OnDestroy>(),
            onTimer<&ScriptedDialog::OnTimer>(),          onQueryDragIcon<&ScriptedDialog::OnQueryDragIcon>(),
            onCommand<&ScriptedDialog::OnClick>(kButton),
        };
        return kMap;
    }

    BOOL OnInitDialog() override
    {
        SetTimer(Window(), kTimer, 1, nullptr);
        return CDialogEx::OnInitDialog();
    }

    void DoDataExchange(const CDataExchange& exchange) override { exchange.Text(kEdit, text); }

    BOOL DestroyWindow() override
    {
        g_Events.push_back("DestroyWindow");
        return CDialogEx::DestroyWindow();
    }

    void OnTimer(UINT_PTR timer)
    {
        EXPECT_TRUE(KillTimer(Window(), timer));
        m_Script(*this);
    }

    void OnClick() { g_Events.push_back("click"); }
    void OnDestroy() { g_Events.push_back("destroyed"); }

    Script m_Script;
};

class ScriptedApp : public CWinApp
{
public:
    explicit ScriptedApp(std::function<INT_PTR()> work) : m_Work{std::move(work)} {}

    int run() { return Main(GetModuleHandleW(nullptr), L""); }

private:
    MessageMap GetMessageMap() const override
    {
        static constexpr MessageHandler kMap[] = {onCommand<&ScriptedApp::OnAskedForHelp>(kHelpCommand)};
        return kMap;
    }

    BOOL InitInstance() override
    {
        g_Events.clear();
        CWinApp::InitInstance();
        m_ExitCode = static_cast<int>(m_Work());
        return FALSE;
    }

    void OnAskedForHelp() { g_Events.push_back("help"); }

    std::function<INT_PTR()> m_Work;
};

int runModal(CDialog& dialog)
{
    return ScriptedApp{[&] { return dialog.DoModal(); }}.run();
}

TEST(Dialog, MessagesReachTheMapsOfDialogAndApplication)
{
    ScriptedDialog dialog{[](ScriptedDialog& self) {
        const auto button = reinterpret_cast<LPARAM>(GetDlgItem(self.Window(), kButton));
        SendMessageW(self.Window(), WM_COMMAND, MAKEWPARAM(kButton, BN_SETFOCUS), button);
        SendMessageW(self.Window(), WM_COMMAND, MAKEWPARAM(kButton, BN_CLICKED), button);
        HELPINFO help{};
        SendMessageW(self.Window(), WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
        self.SetProgress(kBar, 40);
        self.EndDialog(SendDlgItemMessageW(self.Window(), kBar, PBM_GETPOS, 0, 0));
    }};
    EXPECT_EQ(runModal(dialog), 40);
    EXPECT_THAT(g_Events, testing::ElementsAre("click", "help", "DestroyWindow", "destroyed"));
    EXPECT_EQ(dialog.Window(), nullptr);
}

TEST(Dialog, EnterTakesTheFieldsAndEscapeDoesNot)
{
    for (const auto& [key, result, text] :
         {std::tuple{VK_RETURN, IDOK, L"xbefore"}, {VK_ESCAPE, IDCANCEL, L"before"}}) {
        ScriptedDialog dialog{[key = key](ScriptedDialog& self) {
            SendDlgItemMessageW(self.Window(), kEdit, EM_SETSEL, 0, 0);
            SendDlgItemMessageW(self.Window(), kEdit, WM_CHAR, L'x', 0);
            self.press(key);
        }};
        EXPECT_EQ(runModal(dialog), result);
        EXPECT_STREQ(dialog.text, text);
    }
}

TEST(Dialog, FailuresEndTheDialogOrTheProgram)
{
    ScriptedDialog throwing{[](ScriptedDialog&) { throw std::bad_alloc{}; }};
    EXPECT_EQ(runModal(throwing), CDialog::kFailed);
    EXPECT_THAT(g_Events, testing::Contains("destroyed"));

    ScriptedDialog withoutTemplate{{}, 99};
    EXPECT_EQ(runModal(withoutTemplate), CDialog::kFailed);

    EXPECT_EQ(ScriptedApp{[]() -> INT_PTR { throw std::bad_alloc{}; }}.run(), 1);
}

} // namespace

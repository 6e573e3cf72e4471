/*
 * Operates the dialogs of two tools as a user would, and checks the settings and files that they
 * leave behind. Each test lists its clicks and the paths for the file dialogs that these open.
 * `User` shows the dialog, and its timer plays one step whenever the windows are ready for it,
 * until the last step closes the dialog.
 */
#include "core/ini/ini_file.h"
#include "core/platform/unique_handle.h"
#include "tests/support/core_test.h"
#include "tests/tools/catalog/sample_catalogs.h"
#include "tools/catalog/compressed_catalog.h"
#include "tools/catalog/patch_applier.h"
#include "tools/catalog/programs/dellmoor_dialog.h"
#include "tools/catalog/programs/resource.h"
#include "tools/catalog/programs/sarnwick_dialog.h"
#include "tools/dialog/application.h"

#include <deque>

#include <commdlg.h>
#include <dlgs.h>

namespace {

/// A click, and the path to give the file dialog that it opens.
struct Step
{
    int button;
    // Empty when the click opens no file dialog.
    std::wstring path = {};
};

HWND visibleDialogOwnedBy(HWND owner)
{
    HWND dialog = nullptr;
    // Each search goes on behind the last dialog found; null ends it when none fits.
    do
        dialog = FindWindowExW(nullptr, dialog, WC_DIALOG, nullptr);
    while (dialog && !(GetWindow(dialog, GW_OWNER) == owner && IsWindowVisible(dialog)));
    return dialog;
}

// Shows a dialog with the resources of the real program, and plays the user from a timer.
class User : public CWinApp
{
public:
    User(CDialog& dialog, std::deque<Step> steps) : m_Dialog{dialog}, m_Steps{std::move(steps)} {}

    int run(const wchar_t* program)
    {
        // Must stay loaded while the dialog runs, since the dialog's resources come from it.
        const UniqueLibrary resources{LoadLibraryW(program)};
        return Main(resources.get(), L"");
    }

private:
    BOOL InitInstance() override
    {
        CWinApp::InitInstance();
        // `DoModal` returns only when the dialog has closed, so the clicks have to come from its
        // message loop.
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, onTimer);
        m_ExitCode = static_cast<int>(m_Dialog.DoModal());
        KillTimer(nullptr, timer);
        // Steps left over mean that the dialog closed too early.
        EXPECT_TRUE(m_Steps.empty());
        return FALSE;
    }

    static void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD) { static_cast<User*>(Current())->act(); }

    void act()
    {
        const HWND window = m_Dialog.Window();
        const HWND fileDialog = visibleDialogOwnedBy(window);
        // An answer waits here until its file dialog shows. The next click waits until that dialog
        // is gone, as the owner is disabled meanwhile.
        if (!m_Answer.empty() && fileDialog) {
            // Sent, not posted, so that the text lives until the dialog has taken it.
            SendMessageW(fileDialog, CDM_SETCONTROLTEXT, cmb13,
                         reinterpret_cast<LPARAM>(std::exchange(m_Answer, {}).c_str()));
            PostMessageW(fileDialog, WM_COMMAND, IDOK, 0);
        } else if (m_Answer.empty() && IsWindowEnabled(window) && !m_Steps.empty()) {
            // Posted, because a sent click would return only after its file dialog has closed,
            // before which `m_Answer` must be set.
            PostMessageW(window, WM_COMMAND, m_Steps.front().button, 0);
            m_Answer = m_Steps.front().path;
            m_Steps.pop_front();
        }
    }

    CDialog& m_Dialog;
    std::deque<Step> m_Steps;
    std::wstring m_Answer;
};

class ToolDialogs : public CoreTest
{
protected:
    ToolDialogs()
    {
        std::filesystem::create_directory(L"new");
        // The older release lies in the current folder and the newer in "new", so applying a patch
        // here must turn one into the other.
        writeCatalog(L"Data.CAT", sampleRelease(1), false, 1);
        writeCatalog(L"new\\Data.CAT", sampleRelease(2), false, 2);
    }

    std::wstring full(const wchar_t* name) const { return m_Scratch.path() / name; }

    static std::wstring remembered(const wchar_t* tool, const wchar_t* key)
    {
        PathBuffer value;
        return iniFileClass{tool}.iniGetString(tool, key, L"", value);
    }
};

TEST_F(ToolDialogs, SarnwickMakesAPatchAndRemembersItsFiles)
{
    writeFile(L"Sarnwick.INI", "[Sarnwick]\r\nSrcFilename=Data.CAT\r\n");
    CSarnwickDlg dialog;
    // The first step, IDOK, must not close the dialog: the steps behind it still need it.
    User user{dialog,
              {{IDOK},
               {IDC_BROWSE_DESTINATION, full(L"new\\Data.CAT")},
               {IDC_UPDATE_DIFF, full(L"forced")},
               {IDC_RUN, full(L"made")},
               {IDCANCEL}}};
    ASSERT_EQ(user.run(SARNWICK_PATH), IDCANCEL);

    EXPECT_EQ(remembered(L"Sarnwick", L"DstDirectory"), full(L"new"));
    // The path was given without an extension, and the dialog adds it.
    EXPECT_THAT(remembered(L"Sarnwick", L"DiffFilename"), testing::StrCaseEq(full(L"forced.lst")));
    EXPECT_EQ(patApplyPatch(L"made.pat", L""), PatchResult::Applied);
    EXPECT_EQ(readCatalog(L"Data.CAT"), sampleRelease(2));
}

TEST_F(ToolDialogs, DellmoorCompressesWithTheKeyZero)
{
    CDellmoorDlg dialog;
    User user{dialog, {{IDC_BROWSE_SOURCE, full(L"new\\Data.CAT")}, {IDC_RUN, full(L"made")}, {IDCANCEL}}};
    ASSERT_EQ(user.run(DELLMOOR_PATH), IDCANCEL);

    EXPECT_EQ(remembered(L"Dellmoor", L"SrcFilename"), full(L"new\\Data.CAT"));
    // The catalog expands only with the number that it was compressed with, here 0.
    EXPECT_TRUE(cctExpandCatalog(L"made.cct", 0));
    EXPECT_EQ(readCatalog(L"Data.CAT"), sampleRelease(2));
}

} // namespace

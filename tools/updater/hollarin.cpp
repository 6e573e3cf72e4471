#include "core/platform/scoped_com.h"
#include "core/services/binding.h"
#include "core/services/core_services.h"
#include "tools/dialog/application.h"
#include "tools/updater/hollarin_dialog.h"

#include <shellapi.h>

namespace {

// Through the shell, which asks for the rights that an installer needs and tells the player when it cannot start one.
void openProgram(const wchar_t* path, const wchar_t* parameters)
{
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    // The file is held only until this process ends, so the start must be over when the call returns.
    request.fMask = SEE_MASK_NOASYNC;
    request.lpVerb = L"open";
    request.lpFile = path;
    request.lpParameters = parameters;
    request.nShow = SW_SHOWNORMAL;

    const ScopedCom com{COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE};
    ShellExecuteExW(&request);
}

class CHollarinApp : public CWinApp
{
    MessageMap GetMessageMap() const override
    {
        static constexpr MessageHandler kMap[] = {onCommand<&CHollarinApp::OnHelp>(kHelpCommand)};
        return kMap;
    }

    BOOL InitInstance() override
    {
        CWinApp::InitInstance();
        Installation installation;
        Update update;
        CHollarinDlg dialog{installation, update};
        m_MainWindow = &dialog;
        if (const ScopedCoreServices services; services) {
            g_Binding.instance = m_Instance;
            installation = updFindInstallation(m_CommandLine);
            dialog.DoModal();
        }
        m_MainWindow = nullptr;

        if (update.State() == UpdateState::StateDownloaded)
            openProgram(update.DownloadPath(), updFormatParameters(installation).c_str());
        return FALSE;
    }
};

CHollarinApp g_Application;

} // namespace

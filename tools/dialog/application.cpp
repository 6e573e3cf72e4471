#include "tools/dialog/application.h"

#include "core/platform/shielded.h"
#include "tools/dialog/dialog.h"

#include <string>

#include <commctrl.h>

namespace {

constinit CWinApp* g_Application = nullptr;

} // namespace

CWinApp::CWinApp()
{
    g_Application = this;
}

CWinApp::~CWinApp()
{
    g_Application = nullptr;
}

CWinApp* CWinApp::Current()
{
    return g_Application;
}

int CWinApp::Main(HINSTANCE instance, const wchar_t* commandLine) noexcept
{
    m_Instance = instance;
    m_CommandLine = commandLine;
    return shielded(EXIT_FAILURE, [&] {
        if (InitInstance()) {
            for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return m_ExitCode;
    });
}

BOOL CWinApp::InitInstance()
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    return TRUE;
}

void CWinApp::OnHelp()
{
    wchar_t program[MAX_PATH]{};
    GetModuleFileNameW(m_Instance, program, MAX_PATH - 1);
    const std::wstring_view path{program};
    const std::wstring help = std::wstring{path.substr(0, path.rfind(L'.'))} + L".HLP";
    if (GetFileAttributesW(help.c_str()) != INVALID_FILE_ATTRIBUTES)
        WinHelpW(m_MainWindow ? m_MainWindow->Window() : nullptr, help.c_str(), HELP_CONTENTS, 0);
}

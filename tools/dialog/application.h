#pragma once

#include "tools/dialog/message_map.h"

class CDialog;

/// The command that F1 in a dialog gives.
inline constexpr UINT kHelpCommand = 0xE146;

/// A program made with `add_dialog_program` defines one global object of a class derived from this, and does its work
/// in `InitInstance`. Commands that a dialog does not handle come to the application's message map.
class CWinApp : public CCmdTarget
{
public:
    CWinApp();
    ~CWinApp() override;

    /// Null in a program that has none.
    static CWinApp* Current();

    /// The whole life of the program; gives its exit code, which is 1 after an exception.
    int Main(HINSTANCE instance, const wchar_t* commandLine) noexcept;

    /// The module that the dialogs take their templates and icons from.
    HINSTANCE Instance() const { return m_Instance; }

protected:
    /// Whether to run on, dispatching messages until WM_QUIT. This one registers the common controls.
    virtual BOOL InitInstance();

    /// Opens the help file beside the program, when there is one.
    void OnHelp();

    HINSTANCE m_Instance = GetModuleHandleW(nullptr);
    /// The whole text after the program's name.
    const wchar_t* m_CommandLine = L"";
    CDialog* m_MainWindow = nullptr;
    int m_ExitCode = 0;
};

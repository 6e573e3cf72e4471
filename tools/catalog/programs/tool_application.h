#pragma once

#include "core/services/binding.h"
#include "core/services/core_services.h"
#include "tools/dialog/application.h"

enum class ExitCode
{
    /// The work was done, or the catalog was up to date.
    Done,
    Failed,
    /// The command line names no work.
    NoWork
};

inline ExitCode exitCodeFor(bool succeeded)
{
    return succeeded ? ExitCode::Done : ExitCode::Failed;
}

/// A tool that acts on its command line and ends. Installers run it, so its dialog is never shown.
template <typename Dialog>
class CToolApp : public CWinApp
{
protected:
    virtual ExitCode RunCommandLine() = 0;

private:
    MessageMap GetMessageMap() const override
    {
        static constexpr MessageHandler kMap[] = {onCommand<&CToolApp::OnHelp>(kHelpCommand)};
        return kMap;
    }

    BOOL InitInstance() override
    {
        CWinApp::InitInstance();
        Dialog dialog;
        m_MainWindow = &dialog;
        {
            const ScopedCoreServices services;
            g_Binding.instance = m_Instance;
            m_ExitCode = static_cast<int>(RunCommandLine());
        }
        m_MainWindow = nullptr;
        return FALSE;
    }
};

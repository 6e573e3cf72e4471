#include "tools/updater/hollarin_dialog.h"

#include "core/text/format.h"

using enum UpdateState;

namespace {

constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMilliseconds = 100;

void tell(const wchar_t* text, const wchar_t* caption, UINT icon)
{
    MessageBoxW(nullptr, text, caption, MB_OK | MB_SYSTEMMODAL | icon);
}

} // namespace

MessageMap CHollarinDlg::GetMessageMap() const
{
    static constexpr MessageHandler kMap[] = {
        onPaint<&CHollarinDlg::OnPaint>(),
        onDestroy<&CHollarinDlg::OnDestroy>(),
        onTimer<&CHollarinDlg::OnTimer>(),
        onQueryDragIcon<&CHollarinDlg::OnQueryDragIcon>(),
        onCommand<&CHollarinDlg::OnCancelDownload>(IDC_CANCEL_DOWNLOAD),
        // Esc and Alt+F4.
        onCommand<&CHollarinDlg::OnCancelDownload>(IDCANCEL),
    };
    return kMap;
}

BOOL CHollarinDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    ShowIcon(IDI_HOLLARIN);
    SetItemText(IDC_STATUS, L"Initiating download...");
    SetItemText(IDC_ONLINE_VERSION, L"Checking online...");
    SetItemText(IDC_EDITION, m_Installation.edition);
    SetItemText(IDC_INSTALLED_VERSION, m_Installation.version);
    SetProgress(IDC_PROGRESS_BAR, 0);

    m_Update.Start(m_Installation);
    SetTimer(Window(), kPollTimer, kPollMilliseconds, nullptr);
    return TRUE;
}

void CHollarinDlg::OnTimer(UINT_PTR timer)
{
    if (timer != kPollTimer)
        return;
    const UpdateState before = m_Update.State();
    m_Update.Poll();
    const UpdateState state = m_Update.State();

    if (state != before && before == StateCheckingVersion)
        SetItemText(IDC_ONLINE_VERSION, m_Update.OnlineVersion());
    if (state != before && state == StateDownloading)
        SetItemText(IDC_STATUS, L"Downloading...");
    if (state == StateDownloading || state == StateDownloaded) {
        const UpdateProgress progress = m_Update.Progress();
        ShowProgressKB(progress);
        SetProgress(IDC_PROGRESS_BAR, state == StateDownloaded ? 100 : progress.percent());
    }
    if (m_Update.HasEnded())
        EndDialog(IDOK);
}

void CHollarinDlg::ShowProgressKB(UpdateProgress progress)
{
    SetItemText(IDC_PROGRESS_TEXT, strFormat(L"%d / %d KB", progress.receivedKB, progress.totalKB).c_str());
}

void CHollarinDlg::OnCancelDownload()
{
    m_Update.Cancel();
    EndDialog(IDOK);
}

void CHollarinDlg::OnDestroy()
{
    KillTimer(Window(), kPollTimer);
    m_Update.Stop();

    if (m_Update.State() == StateFailed)
        tell(L"Error was encountered while downloading udpate.\n"
             L"Please check your Internet connection and contact Quarnel.",
             L"Error", MB_ICONERROR);
    else if (m_Update.State() == StateCancelled)
        tell(L"Download was cancelled, update not installed.", L"Info", MB_ICONINFORMATION);
}

#include "tools/dialog/dialog.h"

#include "tools/dialog/application.h"

#include <commctrl.h>

namespace {

HINSTANCE resourceModule()
{
    const CWinApp* application = CWinApp::Current();
    return application ? application->Instance() : GetModuleHandleW(nullptr);
}

} // namespace

void CDataExchange::Text(int control, TextBuffer text) const
{
    if (direction == Direction::ToControls)
        SetDlgItemTextW(dialog, control, text.data());
    else
        GetDlgItemTextW(dialog, control, text.data(), static_cast<int>(text.size()));
}

// The system's own modal loop would destroy the window without going through `DestroyWindow`.
INT_PTR CDialog::DoModal()
{
    m_Result.reset();
    CreateDialogParamW(resourceModule(), MAKEINTRESOURCEW(m_TemplateId), nullptr, procedure,
                       reinterpret_cast<LPARAM>(this));
    if (m_Window && !m_Result) {
        ShowWindow(m_Window, SW_SHOWNORMAL);
        dispatchUntilEnded();
    }
    if (m_Window) {
        ShowWindow(m_Window, SW_HIDE);
        DestroyWindow();
    }
    return m_Result.value_or(kFailed);
}

void CDialog::dispatchUntilEnded()
{
    for (MSG message{}; m_Window && !m_Result;) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            // The quit is meant for the outermost loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (!IsDialogMessageW(m_Window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void CDialog::EndDialog(INT_PTR result)
{
    if (!m_Result)
        m_Result = result;
    // A message sent from another thread is handled inside GetMessage, which would go on waiting.
    PostMessageW(m_Window, WM_NULL, 0, 0);
}

INT_PTR CALLBACK CDialog::procedure(HWND window, UINT message, WPARAM first, LPARAM second) noexcept
{
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(window, DWLP_USER, second);
    auto* dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!dialog)
        return FALSE;

    dialog->m_Window = message == WM_NCDESTROY ? nullptr : window;
    try {
        return dialog->handle(message, first, second);
    } catch (...) {
        dialog->EndDialog(kFailed);
        return FALSE;
    }
}

INT_PTR CDialog::handle(UINT message, WPARAM first, LPARAM second)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        return OnCommand(first, second);
    case WM_HELP:
        return OnCommand(kHelpCommand, 0);
    case WM_QUERYDRAGICON:
        // One of the few messages whose answer is the dialog procedure's own result.
        return RouteMessage(message, first).value_or(FALSE);
    default:
        return RouteMessage(message, first).has_value();
    }
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(CDataExchange::Direction::ToControls);
    return TRUE;
}

BOOL CDialog::OnCommand(WPARAM parameter, LPARAM control)
{
    if (control != 0 && HIWORD(parameter) != BN_CLICKED)
        return FALSE;
    const UINT command = LOWORD(parameter);
    if (RouteCommand(command))
        return TRUE;
    if (command == IDOK || command == IDCANCEL) {
        if (command == IDOK)
            UpdateData(CDataExchange::Direction::FromControls);
        EndDialog(command);
        return TRUE;
    }
    CWinApp* application = CWinApp::Current();
    return application && application->RouteCommand(command);
}

BOOL CDialog::DestroyWindow()
{
    return ::DestroyWindow(m_Window);
}

void CDialog::UpdateData(CDataExchange::Direction direction)
{
    DoDataExchange({m_Window, direction});
}

void CDialog::SetItemText(int control, const wchar_t* text)
{
    SetDlgItemTextW(m_Window, control, text);
}

void CDialog::ShowIcon(int iconId)
{
    m_Icon = LoadIconW(resourceModule(), MAKEINTRESOURCEW(iconId));
    for (const WPARAM size : {ICON_BIG, ICON_SMALL})
        SendMessageW(m_Window, WM_SETICON, size, reinterpret_cast<LPARAM>(m_Icon));
}

void CDialog::OnPaint()
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(m_Window, &paint);
    if (IsIconic(m_Window)) {
        SendMessageW(m_Window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(context), 0);
        RECT client;
        GetClientRect(m_Window, &client);
        DrawIcon(context, (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2,
                 (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2, m_Icon);
    }
    EndPaint(m_Window, &paint);
}

void CDialogEx::SetProgress(int control, int percent)
{
    SendDlgItemMessageW(Window(), control, PBM_SETPOS, percent, 0);
}

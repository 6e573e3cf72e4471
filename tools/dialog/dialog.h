#pragma once

#include "core/text/strings.h"
#include "tools/dialog/message_map.h"

/// Moves values between a dialog's members and its controls, in the direction that `UpdateData` was given.
struct CDataExchange
{
    enum class Direction
    {
        ToControls,
        FromControls
    };

    void Text(int control, TextBuffer text) const;

    HWND dialog;
    Direction direction;
};

/// A modal, top-level dialog from a template among the program's resources. Its window exists only during `DoModal`.
class CDialog : public CCmdTarget
{
public:
    static constexpr INT_PTR kFailed = -1;

    explicit CDialog(int templateId) : m_TemplateId{templateId} {}

    /// What `EndDialog` was given; `kFailed` when the window could not be made or a handler threw.
    INT_PTR DoModal();
    /// The dialog closes once the running handler has returned. The first result counts.
    void EndDialog(INT_PTR result);

    HWND Window() const { return m_Window; }

protected:
    /// Whether the first control gets the focus. This one fills the controls through `DoDataExchange`.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(const CDataExchange&) {}
    /// Offers a click or command to the dialog's message map and then to the application's. Without a handler, IDOK
    /// (Enter) and IDCANCEL (Esc, the close box) end the dialog.
    virtual BOOL OnCommand(WPARAM parameter, LPARAM control);
    /// Ends `DoModal`; the controls can be read until this one has run.
    virtual BOOL DestroyWindow();

    void UpdateData(CDataExchange::Direction direction);
    void SetItemText(int control, const wchar_t* text);

    /// Makes an icon resource the dialog's big and small icon, and the one that the next two handlers show.
    void ShowIcon(int iconId);
    /// While minimised, the icon centred in the client area.
    void OnPaint();
    HCURSOR OnQueryDragIcon() { return m_Icon; }

private:
    static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM first, LPARAM second) noexcept;
    INT_PTR handle(UINT message, WPARAM first, LPARAM second);
    void dispatchUntilEnded();

    int m_TemplateId;
    HWND m_Window = nullptr;
    HICON m_Icon = nullptr;
    std::optional<INT_PTR> m_Result;
};

/// A dialog that can hold a progress bar.
class CDialogEx : public CDialog
{
public:
    using CDialog::CDialog;

protected:
    /// For a bar with the default range, 0 to 100.
    void SetProgress(int control, int percent);
};

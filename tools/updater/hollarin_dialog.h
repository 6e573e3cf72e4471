#pragma once

#include "tools/dialog/dialog.h"
#include "tools/updater/resource.h"
#include "tools/updater/update.h"

/// Runs an update from its start to its stop and shows how it is going. Needs the core services while it is shown.
class CHollarinDlg : public CDialogEx
{
public:
    CHollarinDlg(const Installation& installation, Update& update)
        : CDialogEx{IDD_HOLLARIN}, m_Installation{installation}, m_Update{update}
    {}

private:
    MessageMap GetMessageMap() const override;
    BOOL OnInitDialog() override;
    void OnDestroy();
    void OnTimer(UINT_PTR timer);
    void OnCancelDownload();

    void ShowProgressKB(UpdateProgress progress);

    const Installation& m_Installation;
    Update& m_Update;
};

#pragma once

#include "tools/catalog/programs/tool_dialog.h"

/// Compresses the catalog that the user picks, with the key number 0.
class CDellmoorDlg : public CToolDlg
{
public:
    static constexpr const wchar_t* kName = L"Dellmoor";

    CDellmoorDlg();

private:
    MessageMap GetMessageMap() const override;
    void DoDataExchange(const CDataExchange& exchange) override;

    void OnBrowseSource();
    void OnCompress();

    PathBuffer m_SourceFolder;
    PathBuffer m_DestinationFolder;
    PathBuffer m_Source;
    PathBuffer m_Destination;
};

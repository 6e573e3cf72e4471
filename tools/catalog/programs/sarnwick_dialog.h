#pragma once

#include "tools/catalog/programs/tool_dialog.h"

/// Makes a one-source patch from the files that the user picks.
class CSarnwickDlg : public CToolDlg
{
public:
    static constexpr const wchar_t* kName = L"Sarnwick";

    CSarnwickDlg();

private:
    MessageMap GetMessageMap() const override;
    void DoDataExchange(const CDataExchange& exchange) override;

    void OnBrowseSource();
    void OnBrowseDestination();
    void OnBrowseDiff();
    void OnCreatePatch();
    void OnUpdateDiff();

    PathBuffer m_SourceFolder;
    PathBuffer m_DestinationFolder;
    PathBuffer m_PatchFolder;
    PathBuffer m_Source;
    PathBuffer m_Destination;
    PathBuffer m_Patch;
    PathBuffer m_Diff;
};

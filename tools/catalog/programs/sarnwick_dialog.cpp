#include "tools/catalog/programs/sarnwick_dialog.h"

#include "tools/catalog/patch_creator.h"
#include "tools/catalog/programs/file_dialogs.h"
#include "tools/catalog/programs/resource.h"

CSarnwickDlg::CSarnwickDlg()
    : CToolDlg{kName,
               {
                   {L"SrcDirectory", &m_SourceFolder, true},
                   {L"DstDirectory", &m_DestinationFolder, true},
                   {L"OutDirectory", &m_PatchFolder, true},
                   {L"SrcFilename", &m_Source},
                   {L"DstFilename", &m_Destination},
                   {L"PatchFilename", &m_Patch},
                   {L"DiffFilename", &m_Diff},
               }}
{}

MessageMap CSarnwickDlg::GetMessageMap() const
{
    static constexpr MessageHandler kMap[] = {
        onPaint<&CSarnwickDlg::OnPaint>(),
        onQueryDragIcon<&CSarnwickDlg::OnQueryDragIcon>(),
        onCommand<&CSarnwickDlg::OnBrowseSource>(IDC_BROWSE_SOURCE),
        onCommand<&CSarnwickDlg::OnBrowseDestination>(IDC_BROWSE_DESTINATION),
        onCommand<&CSarnwickDlg::OnBrowseDiff>(IDC_BROWSE_DIFF),
        onCommand<&CSarnwickDlg::OnCreatePatch>(IDC_RUN),
        onCommand<&CSarnwickDlg::OnUpdateDiff>(IDC_UPDATE_DIFF),
    };
    return kMap;
}

void CSarnwickDlg::DoDataExchange(const CDataExchange& exchange)
{
    exchange.Text(IDC_SOURCE, m_Source);
    exchange.Text(IDC_DESTINATION, m_Destination);
    exchange.Text(IDC_DIFF, m_Diff);
}

void CSarnwickDlg::OnBrowseSource()
{
    BrowseFor(kCatalogFilter, m_Source, m_SourceFolder);
}

void CSarnwickDlg::OnBrowseDestination()
{
    BrowseFor(kCatalogFilter, m_Destination, m_DestinationFolder);
}

void CSarnwickDlg::OnBrowseDiff()
{
    PathBuffer folder = m_DestinationFolder;
    BrowseFor(kDiffFilter, m_Diff, folder);
}

void CSarnwickDlg::OnCreatePatch()
{
    if (AskWhereToSave(kPatchFilter, L"PAT", m_Patch, m_PatchFolder))
        patCreatePatch(m_Source, m_Destination, m_Patch, m_Diff);
}

void CSarnwickDlg::OnUpdateDiff()
{
    PathBuffer folder = m_DestinationFolder;
    AskWhereToSave(kDiffFilter, L"LST", m_Diff, folder);
}

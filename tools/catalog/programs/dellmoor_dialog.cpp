#include "tools/catalog/programs/dellmoor_dialog.h"

#include "tools/catalog/compressed_catalog.h"
#include "tools/catalog/programs/file_dialogs.h"
#include "tools/catalog/programs/resource.h"

CDellmoorDlg::CDellmoorDlg()
    : CToolDlg{kName,
               {
                   {L"SrcDirectory", &m_SourceFolder, true},
                   {L"DstDirectory", &m_DestinationFolder, true},
                   {L"SrcFilename", &m_Source},
                   {L"DstFilename", &m_Destination},
               }}
{}

MessageMap CDellmoorDlg::GetMessageMap() const
{
    static constexpr MessageHandler kMap[] = {
        onPaint<&CDellmoorDlg::OnPaint>(),
        onQueryDragIcon<&CDellmoorDlg::OnQueryDragIcon>(),
        onCommand<&CDellmoorDlg::OnBrowseSource>(IDC_BROWSE_SOURCE),
        onCommand<&CDellmoorDlg::OnCompress>(IDC_RUN),
    };
    return kMap;
}

void CDellmoorDlg::DoDataExchange(const CDataExchange& exchange)
{
    exchange.Text(IDC_SOURCE, m_Source);
}

void CDellmoorDlg::OnBrowseSource()
{
    BrowseFor(kCatalogFilter, m_Source, m_SourceFolder);
}

void CDellmoorDlg::OnCompress()
{
    if (AskWhereToSave(kCompressedFilter, L"CCT", m_Destination, m_DestinationFolder))
        cctCompressCatalog(m_Source, m_Destination, 0);
}

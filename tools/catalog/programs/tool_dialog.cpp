#include "tools/catalog/programs/tool_dialog.h"

#include "core/files/file_functions.h"
#include "core/ini/ini_file.h"
#include "tools/catalog/programs/file_dialogs.h"
#include "tools/catalog/programs/resource.h"

using Direction = CDataExchange::Direction;

CToolDlg::CToolDlg(const wchar_t* name, std::vector<Setting> settings)
    : CDialog{IDD_TOOL}, m_Name{name}, m_Settings{std::move(settings)}
{}

BOOL CToolDlg::OnInitDialog()
{
    pathGetCurrentDirectory(m_StartFolder);
    iniFileClass ini{m_Name, {.writeDefaults = true}};
    for (const Setting& setting : m_Settings)
        ini.iniGetString(m_Name, setting.key, setting.isFolder ? m_StartFolder.c_str() : L"", *setting.value);
    ini.iniSave();

    ShowIcon(IDI_TOOL);
    dlgInitFileDialog(Window());
    return CDialog::OnInitDialog();
}

// Enter in a path field must not close the dialog.
BOOL CToolDlg::OnCommand(WPARAM parameter, LPARAM control)
{
    return LOWORD(parameter) == IDOK || CDialog::OnCommand(parameter, control);
}

BOOL CToolDlg::DestroyWindow()
{
    UpdateData(Direction::FromControls);
    pathChangeDirectory(m_StartFolder);
    iniFileClass ini{m_Name};
    for (const Setting& setting : m_Settings)
        ini.iniSetString(m_Name, setting.key, *setting.value);
    ini.iniSave();
    return CDialog::DestroyWindow();
}

// The system's dialogs change the current folder, which would give the other fields' relative paths a new meaning.
template <typename Ask>
bool CToolDlg::choose(PathBuffer& file, PathBuffer& folder, Ask ask)
{
    UpdateData(Direction::FromControls);
    const ScopedDirectory start{folder};
    PathBuffer chosen = file;
    PathBuffer title;
    if (!ask(chosen, title))
        return false;
    file = chosen;
    pathGetDirectory(file, folder);
    UpdateData(Direction::ToControls);
    return true;
}

void CToolDlg::BrowseFor(const wchar_t* filter, PathBuffer& file, PathBuffer& folder)
{
    choose(file, folder, [&](TextBuffer chosen, TextBuffer title) { return dlgOpenFile(filter, chosen, title); });
}

bool CToolDlg::AskWhereToSave(const wchar_t* filter, const wchar_t* extension, PathBuffer& file, PathBuffer& folder)
{
    return choose(file, folder,
                  [&](TextBuffer chosen, TextBuffer title) { return dlgSaveFile(filter, extension, chosen, title); });
}

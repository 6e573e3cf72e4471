#include "tools/catalog/programs/file_dialogs.h"

#include "core/text/paths.h"

#include <commdlg.h>

namespace {

constexpr DWORD kOpenFlags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;

OPENFILENAMEW g_Record;

OPENFILENAMEW* prepare(DWORD flags, const wchar_t* filter, const wchar_t* defaultExtension, TextBuffer fileName,
                       TextBuffer title)
{
    g_Record.Flags = flags;
    g_Record.lpstrFilter = filter;
    g_Record.lpstrDefExt = defaultExtension;
    g_Record.lpstrFile = fileName.data();
    g_Record.nMaxFile = static_cast<DWORD>(fileName.size());
    g_Record.lpstrFileTitle = title.data();
    g_Record.nMaxFileTitle = static_cast<DWORD>(title.size());
    return &g_Record;
}

} // namespace

void dlgInitFileDialog(HWND owner)
{
    g_Record = {};
    g_Record.lStructSize = sizeof g_Record;
    g_Record.hwndOwner = owner;
    g_Record.lpstrInitialDir = kCurrentFolder;
}

bool dlgOpenFile(const wchar_t* filter, TextBuffer fileName, TextBuffer title)
{
    return GetOpenFileNameW(prepare(kOpenFlags, filter, nullptr, fileName, title));
}

bool dlgOpenFiles(const wchar_t* filter, TextBuffer fileNames, TextBuffer title)
{
    return GetOpenFileNameW(prepare(kOpenFlags | OFN_ALLOWMULTISELECT, filter, nullptr, fileNames, title));
}

bool dlgSaveFile(const wchar_t* filter, const wchar_t* defaultExtension, TextBuffer fileName, TextBuffer title)
{
    return GetSaveFileNameW(prepare(OFN_OVERWRITEPROMPT | OFN_EXPLORER, filter, defaultExtension, fileName, title));
}

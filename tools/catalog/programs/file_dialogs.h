#pragma once

#include "core/text/strings.h"

#include <windows.h>

// The system's open and save dialogs, on one record that the whole program shares. `fileName` gives the initial name
// and takes the chosen path; `title` takes its file name. They answer false when the user cancels.

inline constexpr wchar_t kCatalogFilter[] = L"Catalog Files (*.cat)\0*.cat\0All Files (*.*)\0*.*\0";
inline constexpr wchar_t kPatchFilter[] = L"Patch Files (*.pat)\0*.pat\0All Files (*.*)\0*.*\0";
inline constexpr wchar_t kDiffFilter[] = L"Diff Files (*.lst)\0*.lst\0All Files (*.*)\0*.*\0";
inline constexpr wchar_t kCompressedFilter[] = L"Compressed Files (*.cct)\0*.cct\0All Files (*.*)\0*.*\0";

/// Comes first. The dialogs start in the current folder.
void dlgInitFileDialog(HWND owner);

bool dlgOpenFile(const wchar_t* filter, TextBuffer fileName, TextBuffer title);
/// Several files come back as their folder and their names, each terminated, and then an empty text.
bool dlgOpenFiles(const wchar_t* filter, TextBuffer fileNames, TextBuffer title);
/// Asks before a file is overwritten.
bool dlgSaveFile(const wchar_t* filter, const wchar_t* defaultExtension, TextBuffer fileName, TextBuffer title);

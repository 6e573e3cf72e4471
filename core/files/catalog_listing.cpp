// Counting and listing what a catalog holds.

#include "core/containers/string_list.h"
#include "core/files/catalog.h"
#include "core/platform/unique_handle.h"
#include "core/text/format.h"

#include <cstdio>
#include <ctime>

int fmgCatalogClass::fmgCountFiles(const wchar_t* folder, const wchar_t* extension) const
{
    return static_cast<int>(entriesIn(folder, extension).size());
}

void fmgCatalogClass::fmgListFiles(strListBuffer& names, const wchar_t* folder, const wchar_t* extension,
                                   bool withoutExtension) const
{
    for (const fmgCatalogEntry* entry : entriesIn(folder, extension)) {
        PathBuffer name;
        (withoutExtension ? pathGetBaseName : pathGetFileName)(entry->name.c_str(), name);
        names.strListAppend(name);
    }
}

// Compares position and size and not the flag, so the asked entry is in its own result. An index
// without an entry gives an empty list. The pointers lead into m_Directory.entries and hold only
// until that changes.
std::vector<const fmgCatalogEntry*> fmgCatalogClass::entriesSharingWith(int index) const
{
    std::vector<const fmgCatalogEntry*> sharing;
    if (const fmgCatalogEntry* asked = entryAt(index)) {
        for (const fmgCatalogEntry& entry : m_Directory.entries) {
            if (entry.position == asked->position && entry.size == asked->size)
                sharing.push_back(&entry);
        }
    }
    return sharing;
}

// Finds the entry whose data a shared one uses: an earlier one at the same place without the flag.
// If entry 3 is flagged and shares with entry 0, asking for 3 gives 0, while asking for 0 gives
// kNotFound.
int fmgCatalogClass::fmgFindSharedSource(int index) const
{
    if (!(fmgGetEntryFlags(index) & kEntryShared))
        return kNotFound;
    for (const fmgCatalogEntry* entry : entriesSharingWith(index)) {
        if (entry < entryAt(index) && !(entry->flags & kEntryShared))
            return static_cast<int>(entry - entryAt(0));
    }
    return kNotFound;
}

// The asked file counts too, so a file that shares with no other gives 1, and an index without an
// entry gives 0.
int fmgCatalogClass::fmgCountSharingFiles(int index) const
{
    return static_cast<int>(entriesSharingWith(index).size());
}

void fmgCatalogClass::fmgListSharingFiles(strListBuffer& names, int index) const
{
    for (const fmgCatalogEntry* entry : entriesSharingWith(index))
        names.strListAppend(entry->name.c_str());
}

bool fmgCatalogClass::fmgDumpListing(const wchar_t* textPath) const
{
    // The ccs mode makes the run-time library store the wide text as Unicode instead of converting
    // it to the code page.
    const UniqueResource<FILE*, std::fclose> file{strIsEmpty(textPath) ? nullptr
                                                                       : _wfopen(textPath, L"w, ccs=UNICODE")};
    if (!file)
        return false;

    const std::time_t now = std::time(nullptr);
    const CatalogHeader& header = m_Directory.header;
    // The text from _wctime() ends in a line break of its own, so the format has none.
    std::wstring text = strFormat(L"Current time and date = %s", _wctime(&now));
    text += strFormat(L"Cat Filename          = %s\n", m_FileName.c_str());
    text += strFormat(L"Number of files       = %d\n", header.fileCount);
    text += strFormat(L"Number of extensions  = %d\n", header.extensionCount);
    text += strFormat(L"Total size            = %d\n", header.dataSize);
    text += L"------------------------------------------\n";
    text += strFormat(L"HeaderList Size       = %d\n", fmgGetEntryCount());
    for (int index = 0; const fmgCatalogEntry* entry = entryAt(index); ++index)
        text +=
            strFormat(L"%6d: Offset=%10d, Size=%10d, %s\n", index, entry->position, entry->size, entry->name.c_str());
    // Output is buffered, and the result of the closing fclose() is lost, so flushing here is what
    // brings a full disk to light.
    return std::fputws(text.c_str(), file.get()) >= 0 && std::fflush(file.get()) == 0;
}

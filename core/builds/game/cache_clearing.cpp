// The game's file manager deletes files on request, and clears its cache that way.

#include "core/files/file_functions.h"
#include "core/files/file_manager.h"

void fmgFileManagerClass::fmgDeleteFiles(const wchar_t* folder, const wchar_t* mask)
{
    deleteMatchingFiles(folder, strIsEmpty(mask) ? kEveryFile : mask);
}

void fmgFileManagerClass::fmgClearCache()
{
    Lock lock{m_Lock};
    if (hasCacheFolder())
        fmgDeleteFiles(m_CacheFolder, nullptr);
}

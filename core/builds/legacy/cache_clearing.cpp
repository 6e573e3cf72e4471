// The tools' file manager deletes no files but those of its cache.

#include "core/files/file_functions.h"
#include "core/files/file_manager.h"

void fmgFileManagerClass::fmgClearCacheLegacy()
{
    Lock lock{m_Lock};
    if (hasCacheFolder())
        deleteMatchingFiles(m_CacheFolder, kEveryFile);
}

void fmgFileManagerClass::fmgClearCache()
{
    fmgClearCacheLegacy();
}

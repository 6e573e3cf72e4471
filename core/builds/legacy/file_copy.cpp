#include "core/builds/legacy/legacy.h"
#include "core/files/file_functions.h"

bool pathCopyFileLegacy(const wchar_t* newName, const wchar_t* existingName)
{
    return pathCopyFile(newName, existingName, FileSource::Any);
}

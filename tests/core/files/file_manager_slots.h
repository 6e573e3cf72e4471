/*
 * Builds the expected table of the file manager's operations, one row per operation, for
 * comparison by position. Ten common rows come first, then the optional row for fmgTell, then 25
 * more common rows, and the optional row for fmgDeleteFiles at the end. The table therefore has
 * 35, 36 or 37 rows. Order is the whole point: a row moved or left out shifts the ones after it.
 */
#pragma once

#include "core/files/file_manager_interface.h"
#include "tests/support/slots.h"

/// The file manager's operations in slot order, in the build that includes this. The builds differ only in whether they
/// have `fmgTell` and `fmgDeleteFiles`: the caller gives their rows, or none for a build without them.
inline std::vector<SlotRow> fileManagerSlotRows(std::optional<SlotRow> tell, std::optional<SlotRow> deleteFiles)
{
    // The optional operations are not named in this header, because naming a member that the
    // interface lacks would not compile in that build.
    std::vector<SlotRow> rows{
        SLOT_ROW(fmgIFileManagerClass::fmgDirectoryExists),
        SLOT_ROW(fmgIFileManagerClass::fmgCloseAllCatalogs),
        SLOT_ROW(fmgIFileManagerClass::fmgOpenCatalog),
        SLOT_ROW(fmgIFileManagerClass::fmgCloseCatalog),
        SLOT_ROW(fmgIFileManagerClass::fmgOpenFile),
        SLOT_ROW(fmgIFileManagerClass::fmgCloseFile),
        SLOT_ROW(fmgIFileManagerClass::fmgRead),
        SLOT_ROW(fmgIFileManagerClass::fmgSeek),
        SLOT_ROW(fmgIFileManagerClass::fmgCreateFile),
        SLOT_ROW(fmgIFileManagerClass::fmgWrite),
    };
    // This row must go in before the second block. With it, fmgFileExists has index 11 counted
    // from zero; without it, index 10.
    if (tell)
        rows.push_back(*tell);
    // Keep these in slot order too. A new operation belongs at its slot's place, not at the end of
    // the list.
    rows.insert(rows.end(), {
                                SLOT_ROW(fmgIFileManagerClass::fmgFileExists),
                                SLOT_ROW(fmgIFileManagerClass::fmgGetFileSize),
                                SLOT_ROW(fmgIFileManagerClass::fmgSetBaseDirectory),
                                SLOT_ROW(fmgIFileManagerClass::fmgGetBaseDirectory),
                                SLOT_ROW(fmgIFileManagerClass::fmgPushDirectory),
                                SLOT_ROW(fmgIFileManagerClass::fmgPopDirectory),
                                SLOT_ROW(fmgIFileManagerClass::fmgChangeDirectory),
                                SLOT_ROW(fmgIFileManagerClass::fmgSetCacheDirectory),
                                SLOT_ROW(fmgIFileManagerClass::fmgGetCacheDirectory),
                                SLOT_ROW(fmgIFileManagerClass::fmgEnableCache),
                                SLOT_ROW(fmgIFileManagerClass::fmgWriteCacheFile),
                                SLOT_ROW(fmgIFileManagerClass::fmgClearCache),
                                SLOT_ROW(fmgIFileManagerClass::fmgCheckFile),
                                SLOT_ROW(fmgIFileManagerClass::fmgGetFileCheckSum),
                                SLOT_ROW(fmgIFileManagerClass::fmgSetCatalogsOnly),
                                SLOT_ROW(fmgIFileManagerClass::fmgCountCatalogFiles),
                                SLOT_ROW(fmgIFileManagerClass::fmgListCatalogFiles),
                                SLOT_ROW(fmgIFileManagerClass::fmgDumpCatalog),
                                SLOT_ROW(fmgIFileManagerClass::fmgSetRequiredStamp),
                                SLOT_ROW(fmgIFileManagerClass::fmgSetRefusedStamp),
                                SLOT_ROW(fmgIFileManagerClass::fmgSetProtectedOnly),
                                SLOT_ROW(fmgIFileManagerClass::fmgGetCatalogStamp),
                                SLOT_ROW(fmgIFileManagerClass::fmgSetCatalogPriority),
                                SLOT_ROW(fmgIFileManagerClass::fmgCloseCatalogHandle),
                                SLOT_ROW(fmgIFileManagerClass::fmgCloseAllCatalogHandles),
                            });
    // This row comes last, so its absence moves no other row: its index is 36 with fmgTell and 35
    // without.
    if (deleteFiles)
        rows.push_back(*deleteFiles);
    return rows;
}

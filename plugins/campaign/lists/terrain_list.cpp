/*
 * Lists terrains in a control and converts between a terrain's key and its row. The terrain's id
 * serves as the row id, so a selected row leads back to its terrain however the rows were sorted.
 * Each function acquires the terrain engine for itself.
 */
#include "plugins/campaign/lists/terrain_list.h"

#include "core/services/interface_ref.h"
#include "engine/terrain_engine.h"

void mnuFillTerrainList(mnuIListControlClass& control, RowIds& ids, bool includeMarked)
{
    const auto terrains = intAcquire<terITerrainEngineClass>();
    if (!terrains)
        return;
    SortedRows rows;
    for (int id = 0, count = terrains->terGetTerrainCount(); id < count; ++id) {
        // Ids without a name get no row, so the row ids can have gaps.
        if (const wchar_t* name = terrains->terGetTerrain(id)) {
            const terTerrainInfo* info = terrains->terGetTerrainInfo(id);
            // A terrain without info counts as unmarked and is listed.
            if (includeMarked || !info || !info->marked)
                mnuInsertByCodeUnits(rows, name, id);
        }
    }
    mnuAddRows(control, ids, rows);
}

int mnuSelectTerrainByKey(mnuIListControlClass& control, RowIds& ids, const wchar_t* key)
{
    const auto terrains = intAcquire<terITerrainEngineClass>();
    // Without the engine the selection still runs, with kNoTerrain as the id.
    return mnuSelectById(control, ids, terrains ? terrains->terGetTerrainId(key) : kNoTerrain);
}

int mnuGetSelectedTerrain(mnuIListControlClass& control, RowIds& ids, TextBuffer key)
{
    const int id = mnuGetSelectedId(control, ids);
    const auto terrains = intAcquire<terITerrainEngineClass>();
    // An empty buffer, the default, means that the caller wants only the id.
    if (terrains && id != kNoRowId && !key.empty())
        terrains->terGetTerrainName(id, key.data(), static_cast<int>(key.size()));
    return id;
}

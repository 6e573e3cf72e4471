/*
 * Answers terrain queries from a flat plane at `groundHeight` and a list in which a terrain's
 * index is its id. The lookups by id go through `itemAt`, and an id without an item gives null or
 * an empty name. Normals come from `normalAt` when a test sets it.
 */
#include "standin/world/terrain.h"

#include "standin/journal.h"
#include "standin/names.h"

#include <cmath>

namespace standin {

void Terrain::terSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder)
{
    journal(L"terSetDirectories %s|%s", installFolder, modsFolder);
}

int Terrain::terInitialize()
{
    journal(L"terInitialize");
    return 1;
}

void Terrain::terShutdown()
{
    journal(L"terShutdown");
}

const wchar_t* Terrain::terGetTerrain(int id)
{
    // An entry with an empty name gives null just as a bad id does, though its info and key can
    // still be read.
    const Installed* terrain = itemAt(installed, id);
    return terrain && !terrain->name.empty() ? terrain->name.c_str() : nullptr;
}

const terTerrainInfo* Terrain::terGetTerrainInfo(int id)
{
    const Installed* terrain = itemAt(installed, id);
    return terrain ? &terrain->info : nullptr;
}

int Terrain::terGetTerrainId(const wchar_t* key)
{
    return indexOfName(installed, key, &Installed::key);
}

void Terrain::terGetTerrainName(int id, wchar_t* name, int size)
{
    const Installed* terrain = itemAt(installed, id);
    copyOut(terrain ? terrain->key.c_str() : L"", name, size);
}

void Terrain::terGetNormal(double x, double y, Vector3* normal)
{
    *normal = normalAt ? normalAt(x, y) : Vector3{0, 0, 1};
}

int Terrain::terIntersectRay(const WorldPosition& farPoint, const WorldPosition& origin, WorldPosition* hit)
{
    if (origin.z > groundHeight && farPoint.z > groundHeight)
        return 1;
    // The early return leaves `hit` untouched, and it ensures that the divisor is positive here.
    // From z 100 to z -100 over ground at 0, the share is 100 / 200 = 0.5, so the hit is halfway.
    // An origin at or below the ground hits at its own x and y.
    const double share = origin.z > groundHeight ? (origin.z - groundHeight) / (origin.z - farPoint.z) : 0;
    *hit = {std::lerp(origin.x, farPoint.x, share), std::lerp(origin.y, farPoint.y, share), groundHeight};
    return 0;
}

} // namespace standin

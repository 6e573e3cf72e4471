#pragma once

#include "engine/terrain_engine.h"

#include <functional>
#include <string>
#include <vector>

namespace standin {

/// Level ground, and the list of installed terrains that menus offer.
struct Terrain : terITerrainEngineClass
{
    using Interface = terITerrainEngineClass;

    struct Installed
    {
        std::wstring key;
        std::wstring name; ///< empty for a terrain that cannot be used
        terTerrainInfo info{};
    };

    std::vector<Installed> installed;
    double groundHeight = 0;
    // What the ground map sees. When not set, all is dry and flat.
    std::function<bool(double x, double y)> isWater;
    std::function<Vector3(double x, double y)> normalAt;

    void terSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder) override;
    int terInitialize() override;
    void terShutdown() override;
    int terGetTerrainCount() override { return static_cast<int>(installed.size()); }
    const wchar_t* terGetTerrain(int id) override;
    const terTerrainInfo* terGetTerrainInfo(int id) override;
    int terGetTerrainId(const wchar_t* key) override;
    void terGetTerrainName(int id, wchar_t* name, int size) override;
    int terIsNoReturnAt(double x, double y) override { return isWater && isWater(x, y); }
    void terGetNormal(double x, double y, Vector3* normal) override;
    int terIntersectRay(const WorldPosition& farPoint, const WorldPosition& origin, WorldPosition* hit) override;
};

} // namespace standin

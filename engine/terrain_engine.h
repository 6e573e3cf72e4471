#pragma once

#include "engine/layout.h"
#include "engine/vector.h"

#include <cstddef>
#include <cstdint>

inline constexpr int kNoTerrain = -1;

struct terTerrainInfo
{
    std::byte reserved0[76];
    int16_t marked; ///< nonzero for a terrain that menus leave out unless asked for it
};
ENGINE_OFFSET(terTerrainInfo, marked, 76);

/// The installed terrains, whose ids count from 0, and the ground of the one being flown over.
class terITerrainEngineClass
{
public:
    static constexpr const wchar_t* kCode = L"TER";

    virtual void terSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder) = 0;
    virtual int terInitialize() = 0;
    virtual void terShutdown() = 0;
    virtual int terGetTerrainCount() = 0;

    /// The name shown to the player, owned by the engine; null for a terrain that cannot be used.
    virtual const wchar_t* terGetTerrain(int id) = 0;

    /// Owned by the engine; null for an unknown id.
    virtual const terTerrainInfo* terGetTerrainInfo(int id) = 0;

    /// The id of the terrain that files know by this key, or `kNoTerrain`.
    virtual int terGetTerrainId(const wchar_t* key) = 0;

    /// The key that files know the terrain by. `size` counts characters with the terminator.
    virtual void terGetTerrainName(int id, wchar_t* name, int size) = 0;

    /// Nonzero where the ground gives no radar return, as water does.
    virtual int terIsNoReturnAt(double x, double y) = 0;

    /// The ground's unit normal.
    virtual void terGetNormal(double x, double y, Vector3* normal) = 0;

    /// Nonzero when the segment is CLEAR of the ground; 0 with `hit` written when it meets it.
    virtual int terIntersectRay(const WorldPosition& farPoint, const WorldPosition& origin, WorldPosition* hit) = 0;

protected:
    ~terITerrainEngineClass() = default;
};

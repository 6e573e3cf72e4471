#pragma once

#include "engine/material.h"

inline constexpr int kNoMeshNode = -1;

/// The model of an aircraft's cockpit.
class objICockpitObjectClass
{
public:
    /// The node's index, or `kNoMeshNode`.
    virtual int objFindMeshNode(const wchar_t* name) = 0;

    /// The live material, which lasts as long as the cockpit and may be changed in place; null for no such node.
    virtual MaterialData* objGetMeshNodeMaterial(int node) = 0;

protected:
    ~objICockpitObjectClass() = default;
};

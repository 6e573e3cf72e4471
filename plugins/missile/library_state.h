#pragma once

#include "core/services/interface_ref.h"
#include "engine/object_library.h"
#include "engine/world_manager.h"

/// What the object library shares with its objects.
struct LibraryState
{
    /// Null while the library is deactivated.
    objIObjectDLLClass* current = nullptr;
    /// The object manager's flag bits for friendly and enemy together.
    uint32_t sideMask = 0;
    uint32_t targetableMask = 0;
    /// Held for a flight; empty when there is no world manager.
    InterfaceRef<wldIWorldManagerClass> world;
};

inline LibraryState g_Library;

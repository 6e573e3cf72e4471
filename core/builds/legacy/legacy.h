#pragma once

// What the catalog tools' and the updater's builds of the core have in place of the game's.

#include "core/services/binding.h"
#include "core/text/paths.h"

// The run-time heap, which serves all of module_memory.h in these builds.
void* memAllocBlockCrt(size_t size);
void memFreeBlockCrt(void* block);
void* memAllocCrt(size_t size);
void* memNewCrt(size_t size);

/// "Saved Games" in the user's profile; before Windows 6, the user's documents. Empty when the system does not say.
PathBuffer appFindSavedGamesFolderLegacy();

/// `pathCopyFile` with no choice of source: the disk, then the catalogs.
bool pathCopyFileLegacy(const wchar_t* newName, const wchar_t* existingName);

// The binding's steps are the game's: it is these builds' memory functions that leave "MEM" out, and the updater's
// core_build.h that makes it read the shorter shell.
inline constexpr auto& appBindModuleLegacy = appBindModule;
inline constexpr auto& appBindModuleLegacyShell31 = appBindModule;
inline constexpr auto& appUnbindModuleLegacy = appUnbindModule;

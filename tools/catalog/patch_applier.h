#pragma once

enum class PatchResult
{
    Applied,
    /// The first source's stamp is not below the destination's, so nothing was changed.
    UpToDate,
    /// Every catalog is as it was.
    Failed
};

/// Applies a patch to the catalogs in the patch's own folder, and adds a record of that to the log unless `logPath` is
/// empty. The core services must be running.
PatchResult patApplyPatch(const wchar_t* patchPath, const wchar_t* logPath);

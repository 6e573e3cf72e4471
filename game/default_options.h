#pragma once

class iniFileClass;

/// What the main configuration's [Module] section proposes for new missions.
struct appModuleDefaults
{
    /// Empty for the built-in choice.
    const wchar_t* aircraft = L"";
    const wchar_t* terrain = L"";
};

/// Adds each option that the file lacks, removes the obsolete ones and saves it. The file must write its defaults.
/// False when it could not be saved; it holds every option all the same.
bool appWriteDefaultOptions(iniFileClass& options, const wchar_t* modsFolder, const appModuleDefaults& module);

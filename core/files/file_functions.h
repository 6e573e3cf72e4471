#pragma once

#include "core/files/file_manager_interface.h"

inline constexpr wchar_t kEveryFile[] = L"*.*";

// These go through the module's binding to the file manager, so names are found on the disk and in the catalogs alike.
// While the module is not bound they give false or 0.

bool pathFileExists(const wchar_t* name, FileSource where = FileSource::Any);
/// 0 when the file is not found.
int pathGetFileSize(const wchar_t* name, FileSource where = FileSource::Any);
/// The file's CRC-32; all ones when it is not found.
uint32_t pathGetFileCheckSum(const wchar_t* name, FileSource where = FileSource::Any);

/// Copies over `newName`. A disk file is copied between the names as given; otherwise, and always with
/// `FileSource::Catalogs`, a catalog's file is copied to `newName` under the base folder.
bool pathCopyFile(const wchar_t* newName, const wchar_t* existingName, FileSource where);

/// Prefer a `ScopedDirectory` to these two.
bool pathPushDirectory();
void pathPopDirectory();

// The rest work whether the module is bound or not, on the disk alone and from the current directory.

bool pathChangeDirectory(const wchar_t* path);
bool pathDirectoryExists(const wchar_t* path);
/// Makes one level only.
bool pathMakeDirectory(const wchar_t* path);
/// The folder must be empty.
bool pathRemoveDirectory(const wchar_t* path);

bool pathDeleteFile(const wchar_t* name);
/// Deletes the matching files of the current directory; the mask must name no folder.
void pathDeleteFiles(const wchar_t* mask);
/// Fails when `newName` exists.
bool pathMoveFile(const wchar_t* newName, const wchar_t* existingName);

// The lists are appended to, and a name that does not fit is left out. "." and ".." are not among the folders.
int pathCountFiles(const wchar_t* mask);
void pathListFiles(strListBuffer& names, const wchar_t* mask, bool withoutExtension);
int pathCountDirectories();
void pathListDirectories(strListBuffer& names);

/// Puts the current directory back at the end of the scope. Needs the module to be bound.
class [[nodiscard]] ScopedDirectory
{
public:
    /// Stays where it is, for a scope that changes the directory later.
    ScopedDirectory() : m_Pushed{pathPushDirectory()}, m_Entered{m_Pushed} {}
    explicit ScopedDirectory(const wchar_t* folder) : ScopedDirectory{}
    {
        m_Entered = m_Pushed && pathChangeDirectory(folder);
    }

    ~ScopedDirectory()
    {
        if (m_Pushed)
            pathPopDirectory();
    }

    ScopedDirectory(const ScopedDirectory&) = delete;
    ScopedDirectory& operator=(const ScopedDirectory&) = delete;

    /// False when the folder could not be entered; the current directory is then unchanged.
    explicit operator bool() const { return m_Entered; }

private:
    bool m_Pushed;
    bool m_Entered;
};

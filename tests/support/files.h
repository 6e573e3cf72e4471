#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// An empty folder that is the current directory while this object lives, and is then deleted.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Previous;
    std::filesystem::path m_Path;
};

/// Creates the file, and its folders, with exactly these bytes.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// Throws when the file cannot be opened.
std::string readFile(const std::filesystem::path& path);
/// The sorted names of what the folder holds.
std::vector<std::wstring> listFolder(const std::filesystem::path& folder = L".");

/// The bytes of a UTF-16 file with this text, byte-order mark included.
std::string utf16File(std::wstring_view text);

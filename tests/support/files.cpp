#include "tests/support/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <windows.h>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : m_Previous{fs::current_path()}
{
    int number = 0;
    do {
        m_Path = fs::temp_directory_path() /
                 (L"ostmere" + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(number++));
    } while (!fs::create_directory(m_Path));
    fs::current_path(m_Path);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::current_path(m_Previous, ignored);
    fs::remove_all(m_Path, ignored);
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    std::ofstream file{path, std::ios::binary};
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush();
}

std::string readFile(const fs::path& path)
{
    std::ifstream file{path, std::ios::binary};
    if (!file)
        throw std::runtime_error{"cannot open " + path.string()};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::wstring> listFolder(const fs::path& folder)
{
    std::vector<std::wstring> names;
    for (const fs::directory_entry& entry : fs::directory_iterator{folder})
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string utf16File(std::wstring_view text)
{
    return "\xFF\xFE" + std::string{reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}

/*
 * Opens a file through the bound file manager, closes it at the end of its owner's scope, and can
 * load it whole, rejecting any mismatch between told size and bytes read.
 */
#include "core/files/managed_file.h"

#include "core/platform/shielded.h"
#include "core/services/binding.h"

#include <algorithm>
#include <climits>

// m_Files is declared before m_Handle, so it is already set when the handle is requested.
ManagedFile::ManagedFile(const wchar_t* name, FileSource where)
    : m_Files{g_Binding.files}, m_Handle{m_Files ? m_Files->fmgOpenFile(name, where) : kNoFile}
{}

ManagedFile::~ManagedFile()
{
    if (*this)
        m_Files->fmgCloseFile(m_Handle);
}

size_t ManagedFile::read(std::span<std::byte> buffer)
{
    if (!*this || buffer.empty())
        return 0;
    const auto size = static_cast<int>(std::min<size_t>(buffer.size(), INT_MAX));
    // A negative count would otherwise turn into a huge size_t.
    return std::max(0, m_Files->fmgRead(m_Handle, buffer.data(), size));
}

std::optional<std::vector<std::byte>> readWholeFile(const wchar_t* name, FileSource where)
{
    return shielded(std::nullopt, [&]() -> std::optional<std::vector<std::byte>> {
        ManagedFile file{name, where};
        if (!file)
            return std::nullopt;
        std::vector<std::byte> bytes(g_Binding.files->fmgGetFileSize(name, where));
        // A file too large for its size to be told has bytes left over.
        std::byte leftOver[1];
        // An empty file passes both tests and gives an empty vector, not nothing.
        if (file.read(bytes) != bytes.size() || file.read(leftOver) != 0)
            return std::nullopt;
        return bytes;
    });
}

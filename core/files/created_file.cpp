/*
 * Creates a file through the bound file manager and closes it again on destruction.
 */
#include "core/files/created_file.h"

#include "core/services/binding.h"

#include <utility>

CreatedFile::CreatedFile(const wchar_t* name)
    : m_Files{g_Binding.files}, m_Handle{m_Files && !strIsEmpty(name) ? m_Files->fmgCreateFile(name) : kNoFile}
{}

CreatedFile::~CreatedFile()
{
    if (*this)
        m_Files->fmgCloseFile(m_Handle);
}

bool CreatedFile::write(std::span<const std::byte> bytes)
{
    // A size beyond int is refused before the cast, and a short write counts as failure.
    return *this && std::in_range<int>(bytes.size()) &&
           std::cmp_equal(m_Files->fmgWrite(m_Handle, bytes.data(), static_cast<int>(bytes.size())), bytes.size());
}

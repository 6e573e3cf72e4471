/*
 * Builds a file's new content under a temporary name and renames it over the target at the end.
 * Bytes pass from `write` through `m_Buffer` to `writeThrough`, which large writes and `overwrite`
 * reach directly. `m_Ok` becomes true only when the temporary file is created, and once it is
 * false the later writes, seeks and the rename are skipped.
 */
#include "core/platform/replacement_file.h"

#include "core/text/paths.h"
#include "core/text/strings.h"

#include <algorithm>

namespace {

constexpr size_t kBufferSize = 64 * 1024;
constexpr size_t kLargestWrite = 16 * 1024 * 1024;
constexpr int kTemporaryNames = 100;

} // namespace

// The current directory is process-wide and may change before the commit.
ReplacementFile::ReplacementFile(const wchar_t* target) : m_Target{pathResolve(target).view()}
{
    m_Buffer.reserve(kBufferSize);
    if (!m_Target.empty())
        createTemporary();
}

ReplacementFile::~ReplacementFile()
{
    // The file was opened without sharing, so it has to be closed before it can be deleted.
    m_File.reset();
    if (m_Owned)
        DeleteFileW(m_Temporary.c_str());
}

// A file that already has the temporary name is somebody's, so a numbered name is taken instead.
void ReplacementFile::createTemporary()
{
    // For the target a.ini the names tried are a.TMP, then a.1.TMP and so on up to a.99.TMP.
    const wchar_t* dot = pathFindExtension(m_Target.c_str());
    const std::wstring stem = dot ? std::wstring{m_Target.c_str(), dot} : m_Target;
    for (int number = 0; number < kTemporaryNames; ++number) {
        std::wstring name = stem + (number > 0 ? L"." + std::to_wstring(number) : L"") + L".TMP";
        // The target may itself end in .TMP, and its own name must not be used for the temporary
        // file.
        if (strCompare(name.c_str(), m_Target.c_str(), Case::Ignore))
            continue;
        m_Temporary = std::move(name);
        m_File = UniqueHandle{
            CreateFileW(m_Temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (m_File) {
            m_Ok = m_Owned = true;
            return;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return;
    }
}

bool ReplacementFile::write(std::span<const std::byte> bytes)
{
    // Bytes too many for the buffer always find it empty after this, so writing them directly
    // keeps the order: with 60 KiB waiting, a write of 70 KiB first sends the 60.
    if (m_Buffer.size() + bytes.size() > kBufferSize)
        flush();
    if (bytes.size() >= kBufferSize)
        writeThrough(bytes);
    else
        m_Buffer.insert(m_Buffer.end(), bytes.begin(), bytes.end());
    m_Size += bytes.size();
    return m_Ok;
}

bool ReplacementFile::overwrite(uint64_t position, std::span<const std::byte> bytes)
{
    // Comparing with what is left avoids an overflowing sum. With 100 bytes written, 4 bytes at
    // position 96 fit and 5 fail.
    m_Ok = m_Ok && position <= m_Size && bytes.size() <= m_Size - position;
    // The bytes to replace may still be in the buffer, so they go out first. The last seek returns
    // to the end, where later writes continue.
    flush();
    seek(position);
    writeThrough(bytes);
    seek(m_Size);
    return m_Ok;
}

bool ReplacementFile::commit()
{
    m_Ok = flush() && FlushFileBuffers(m_File.get());
    // The rename needs the file closed, because the handle shares it with nobody. The data is
    // flushed to the disk before that, so the target's name never passes to content still waiting
    // to be written.
    m_File.reset();
    m_Ok =
        m_Ok && MoveFileExW(m_Temporary.c_str(), m_Target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (m_Ok)
        m_Owned = false;
    return m_Ok;
}

void ReplacementFile::writeThrough(std::span<const std::byte> bytes)
{
    while (m_Ok && !bytes.empty()) {
        const auto size = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
        DWORD written = 0;
        // A short write counts as a failure, so the whole piece can be dropped from the span.
        m_Ok = WriteFile(m_File.get(), bytes.data(), size, &written, nullptr) && written == size;
        bytes = bytes.subspan(size);
    }
}

bool ReplacementFile::flush()
{
    writeThrough(m_Buffer);
    m_Buffer.clear();
    return m_Ok;
}

void ReplacementFile::seek(uint64_t position)
{
    m_Ok = m_Ok && SetFilePointerEx(m_File.get(), {.QuadPart = static_cast<LONGLONG>(position)}, nullptr, FILE_BEGIN);
}

bool replaceFile(const wchar_t* target, std::span<const std::byte> bytes)
{
    ReplacementFile file{target};
    file.write(bytes);
    return file.commit();
}

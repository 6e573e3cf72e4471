#pragma once

#include "core/platform/unique_handle.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Writes a file that takes the target's place only once it is whole. The bytes go to a new file beside the target,
/// with the extension "TMP"; until `commit` succeeds no existing file is touched, and without it nothing is left.
class ReplacementFile
{
public:
    explicit ReplacementFile(const wchar_t* target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    /// False once anything has failed. A failure is final, so it is enough to check `commit`.
    bool ok() const { return m_Ok; }
    uint64_t size() const { return m_Size; }
    /// The file that the bytes go to; when none could be made, the last name tried, or empty without a target.
    const std::wstring& temporaryPath() const { return m_Temporary; }

    /// Small writes are buffered, so what they answer may be the failure of bytes written before them.
    bool write(std::span<const std::byte> bytes);
    /// Hands the buffered bytes to the system, so that a failure to write them shows now.
    bool flush();

    /// Fills in bytes written earlier, such as a header whose content is known last.
    bool overwrite(uint64_t position, std::span<const std::byte> bytes);

    /// Flushes the file to the disk and renames it over the target in one step.
    [[nodiscard]] bool commit();

private:
    void createTemporary();
    void writeThrough(std::span<const std::byte> bytes);
    void seek(uint64_t position);

    std::wstring m_Target;
    std::wstring m_Temporary;
    UniqueHandle m_File;
    std::vector<std::byte> m_Buffer;
    uint64_t m_Size = 0;
    bool m_Ok = false;
    /// The temporary file is this object's to delete.
    bool m_Owned = false;
};

/// Replaces or creates `target` with these bytes; on failure an earlier file stays as it was.
[[nodiscard]] bool replaceFile(const wchar_t* target, std::span<const std::byte> bytes);

/*
 * Wraps descriptors of the run-time library and keeps track of the file position, so that reads in
 * sequence need no seek. Each transfer and seek updates the position. A failure sets it to -1,
 * which readAt() never accepts as a target, so its next call seeks afresh.
 */
#include "core/files/disk_file.h"

#include "core/text/strings.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

namespace {

static_assert(int(SeekOrigin::Start) == SEEK_SET && int(SeekOrigin::Current) == SEEK_CUR &&
              int(SeekOrigin::End) == SEEK_END);

int openDescriptor(const wchar_t* path, int access, int sharing)
{
    if (strIsEmpty(path))
        return kNoFile;
    // Binary mode keeps line ends and Ctrl-Z bytes as they are, and child processes don't inherit
    // the descriptor.
    return _wsopen(path, access | _O_BINARY | _O_NOINHERIT, sharing, _S_IREAD | _S_IWRITE);
}

// One call can report at most INT_MAX bytes. A larger span is moved only in part, so readAllAt()
// then gives false.
unsigned transferSize(std::span<const std::byte> bytes)
{
    return static_cast<unsigned>(std::min<size_t>(bytes.size(), INT_MAX));
}

HANDLE systemHandle(int descriptor)
{
    return descriptor == kNoFile ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

} // namespace

const wchar_t* nameOnDisk(const wchar_t* path)
{
    const size_t separator = strView(path).find_last_of(L"\\/:");
    return separator == std::wstring_view::npos ? path : path + separator + 1;
}

DiskFile DiskFile::open(const wchar_t* path)
{
    return DiskFile{openDescriptor(path, _O_RDONLY, _SH_DENYWR)};
}

DiskFile DiskFile::create(const wchar_t* path)
{
    return DiskFile{openDescriptor(path, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_SEQUENTIAL, _SH_DENYRW)};
}

DiskFile::~DiskFile()
{
    if (*this)
        _close(m_Descriptor);
}

int64_t DiskFile::size() const
{
    LARGE_INTEGER size;
    return GetFileSizeEx(systemHandle(m_Descriptor), &size) ? size.QuadPart : -1;
}

int DiskFile::read(std::span<std::byte> buffer)
{
    return advance(buffer.empty() ? 0 : _read(m_Descriptor, buffer.data(), transferSize(buffer)));
}

int DiskFile::write(std::span<const std::byte> bytes)
{
    return advance(_write(m_Descriptor, bytes.data(), transferSize(bytes)));
}

int DiskFile::advance(int transferred)
{
    // An unknown position stays unknown, since adding to -1 would yield a plausible but false one.
    m_Position = transferred < 0 || m_Position < 0 ? -1 : m_Position + transferred;
    return transferred;
}

int DiskFile::seek(int offset, SeekOrigin origin)
{
    m_Position = _lseeki64(m_Descriptor, offset, static_cast<int>(origin));
    // Past INT_MAX the caller gets -1, although the seek worked and m_Position is right.
    return m_Position <= INT_MAX ? static_cast<int>(m_Position) : -1;
}

int DiskFile::readAt(int64_t position, std::span<std::byte> buffer)
{
    if (position < 0)
        return -1;
    if (position != m_Position)
        m_Position = _lseeki64(m_Descriptor, position, SEEK_SET);
    return position == m_Position ? read(buffer) : -1;
}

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
    return _wsopen(path, access | _O_BINARY | _O_NOINHERIT, sharing, _S_IREAD | _S_IWRITE);
}

unsigned transferSize(std::span<const std::byte> bytes)
{
    return static_cast<unsigned>(std::min<size_t>(bytes.size(), INT_MAX));
}

HANDLE systemHandle(int descriptor)
{
    return descriptor == kNoFile ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

} // namespace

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
    return _read(m_Descriptor, buffer.data(), transferSize(buffer));
}

int DiskFile::write(std::span<const std::byte> bytes)
{
    return _write(m_Descriptor, bytes.data(), transferSize(bytes));
}

int DiskFile::seek(int offset, SeekOrigin origin)
{
    return _lseek(m_Descriptor, offset, static_cast<int>(origin));
}

int DiskFile::readAt(int64_t position, std::span<std::byte> buffer)
{
    if (position < 0)
        return -1;
    if (buffer.empty())
        return 0;
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(position);
    place.OffsetHigh = static_cast<DWORD>(position >> 32);
    DWORD count = 0;
    if (ReadFile(systemHandle(m_Descriptor), buffer.data(), transferSize(buffer), &count, &place))
        return static_cast<int>(count);
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

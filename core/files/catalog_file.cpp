#include "core/files/catalog_file.h"

#include "core/text/paths.h"

#include <algorithm>

fmgCatalogEntry::fmgCatalogEntry(int32_t dataPosition, const wchar_t* entryName)
    : position{dataPosition}, name{pathUpperCased(entryName).view()}
{}

fmgCatalogFile::fmgCatalogFile(std::shared_ptr<DiskFile> archive, const fmgCatalogEntry& entry, bool isProtected,
                               const fmgCatalogKey& key)
    : m_Archive{std::move(archive)},
      m_Key{key},
      m_Start{entry.position},
      m_Size{entry.size},
      m_Protected{isProtected},
      m_Transformed{(entry.flags & kEntryTransformed) != 0}
{}

int fmgCatalogFile::read(std::span<std::byte> buffer)
{
    if (m_Place < 0 || m_Place >= m_Size)
        return 0;
    const auto place = static_cast<size_t>(m_Place);
    buffer = buffer.first(std::min(buffer.size(), m_Size - place));

    const int count = m_Protected ? readSwappedHalves(buffer) : m_Archive->readAt(m_Start + m_Place, buffer);
    if (count <= 0)
        return count;
    if (m_Transformed)
        fmgUntransformContents(buffer.first(count), place, m_Size, m_Key);
    m_Place += count;
    return count;
}

// The first half is stored behind the second, which has the odd byte.
int fmgCatalogFile::readSwappedHalves(std::span<std::byte> buffer)
{
    const int32_t half = m_Size / 2;
    if (m_Place >= half)
        return m_Archive->readAt(m_Start + m_Place - half, buffer);

    // Taken in stored order, the two parts of a whole file need no seek between them.
    const auto front = buffer.first(std::min(buffer.size(), static_cast<size_t>(half - m_Place)));
    const auto back = buffer.subspan(front.size());
    const int fromBack = back.empty() ? 0 : m_Archive->readAt(m_Start, back);
    const int fromFront = m_Archive->readAt(m_Start + m_Place + (m_Size - half), front);
    return fromFront == std::ssize(front) ? fromFront + std::max(0, fromBack) : fromFront;
}

int fmgCatalogFile::seek(int offset, SeekOrigin origin)
{
    switch (origin) {
    case SeekOrigin::Start:
        m_Place = offset;
        break;
    case SeekOrigin::Current:
        m_Place += offset;
        break;
    case SeekOrigin::End:
        m_Place = int64_t{m_Size} + offset;
        break;
    }
    const int64_t position = m_Start + m_Place;
    return position >= 0 && position <= kLargestCatalogSize ? static_cast<int>(position) : -1;
}

#include "core/files/catalog_directory.h"

#include "core/platform/byte_reader.h"
#include "core/services/debug_output.h"
#include "core/text/code_page.h"
#include "core/text/strings.h"

#include <algorithm>

namespace {

constexpr int64_t kLongestOpening = sizeof(CatalogHeader) + sizeof(CatalogSeal) + sizeof(int32_t) + kLongestOwnName;
constexpr int64_t kLongestFileRecord = 3 * sizeof(int32_t) + kLongestCatalogText;
constexpr int64_t kLongestExtensionRecord = sizeof(int32_t) + kLongestCatalogText;
constexpr size_t kShortestFileRecord = 2 * sizeof(int32_t) + 1;
constexpr size_t kShortestExtensionRecord = sizeof(int32_t) + 1;

using Extension = FixedText<256>;

// A stored text may lack its terminator or have one early.
std::wstring terminated(std::wstring text)
{
    text.resize(std::min(text.size(), text.find(L'\0')));
    return text;
}

std::wstring fromAnsi(std::span<const std::byte> bytes)
{
    return terminated(strFromAnsi({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
}

std::wstring fromUtf16(std::span<const std::byte> bytes, uint32_t shift)
{
    std::wstring text = strFromUtf16(bytes);
    for (wchar_t& unit : text)
        unit = static_cast<wchar_t>(unit - shift);
    return terminated(std::move(text));
}

std::vector<std::byte> readUpTo(DiskFile& file, int64_t position, int64_t size)
{
    std::vector<std::byte> bytes(static_cast<size_t>(std::max<int64_t>(size, 0)));
    bytes.resize(std::max(0, file.readAt(position, bytes)));
    return bytes;
}

/// Takes a directory in three steps: the header, what follows it up to the records, and the records.
class DirectoryReader
{
public:
    DirectoryReader(const wchar_t* fileName, int64_t catalogSize) : m_FileName{fileName}, m_CatalogSize{catalogSize} {}

    bool readHeader(ByteReader& bytes);
    void setHeader(const CatalogHeader& header) { m_Header = header; }
    bool readSeal(ByteReader& bytes);

    /// The most room that the records can take, whatever the counts claim.
    int64_t longestRecords() const
    {
        return kLongestFileRecord * std::clamp(m_Header.fileCount, 0, kMostCatalogFiles) +
               kLongestExtensionRecord * std::clamp(m_Header.extensionCount, 0, kMostCatalogFiles);
    }
    /// `start` is where the first of `bytes` lies in the catalog.
    std::optional<fmgCatalogDirectory> readRecords(ByteReader& bytes, size_t start);

private:
    bool readOldHeader(ByteReader& bytes);
    bool readOwnName(ByteReader& bytes);
    bool countsFit(const ByteReader& bytes) const;
    bool readFileRecord(ByteReader& bytes, int32_t index);
    bool readExtensionRecord(ByteReader& bytes, int32_t index);
    std::wstring readText(ByteReader& bytes, int32_t length, uint32_t shift) const;
    void deriveOldSizes();
    bool sizesFit() const;
    bool refuseHeader() const;

    const wchar_t* m_FileName;
    int64_t m_CatalogSize;
    bool m_OldFormat = false;
    int64_t m_UnsharedEnd = 0;
    fmgCatalogDirectory m_Directory;
    CatalogHeader& m_Header = m_Directory.header;
    fmgCatalogKey& m_Key = m_Directory.key;
};

bool DirectoryReader::refuseHeader() const
{
    dbgPrintError(L"Error reading CatalogHeader for %s!", m_FileName);
    return false;
}

bool DirectoryReader::readHeader(ByteReader& bytes)
{
    m_Header = bytes.read<CatalogHeader>();
    if (!bytes.ok())
        return refuseHeader();
    if (!m_Header.hasMagic(kCatalogMagic))
        return readOldHeader(bytes);
    if (m_Header.version < 1 || m_Header.version > kNewestCatalogVersion) {
        dbgPrintError(L"%s is not a correct version! (%d)", m_FileName, m_Header.version);
        return false;
    }
    return true;
}

bool DirectoryReader::readOldHeader(ByteReader& bytes)
{
    if (!strCompare(fromAnsi(bytesOf(m_Header.magic)).c_str(), kCatalogMagic, Case::Ignore)) {
        dbgPrintError(L"%s is not a catalog file!", m_FileName);
        return false;
    }
    bytes.seek(0);
    const auto old = bytes.read<OldCatalogHeader>();
    m_OldFormat = true;
    m_Header = {{}, kOldCatalogVersion, 0, old.fileCount, old.extensionCount, old.dataSize};
    m_Header.setMagic(kCatalogMagic);
    return bytes.ok() || refuseHeader();
}

bool DirectoryReader::readSeal(ByteReader& bytes)
{
    if (!m_Header.hasSeal())
        return true;
    const auto seal = bytes.read<CatalogSeal>();
    if (!bytes.ok())
        return refuseHeader();
    if (m_Header.isProtected()) {
        fmgCatalogKeyOffset(m_Key, seal.seed3, m_Header.version);
        m_Header.fileCount = fmgRemoveOffset(m_Header.fileCount, m_Key.countOffset);
        fmgSetupCatalogKey(m_Key, seal.seed2, m_Header.fileCount, m_Header.version);
    }
    m_Directory.stamp = fmgRemoveOffset(seal.stamp, m_Key.stampOffset);
    return !m_Header.isProtected() || readOwnName(bytes);
}

bool DirectoryReader::readOwnName(ByteReader& bytes)
{
    const auto length = bytes.read<int32_t>();
    if (length < 2 || length > kLongestOwnName) {
        dbgPrintError(L"Secure filename check failed on %s:! Invalid filename length! %d", m_FileName, length);
        return false;
    }
    const std::wstring ownName = readText(bytes, length, m_Key.ownNameShift);
    if (!bytes.ok() || !strCompare(ownName.c_str(), nameOnDisk(m_FileName), Case::Ignore)) {
        dbgPrintError(L"Secure filename check failed on  %s! Invalid filename %s", m_FileName, ownName.c_str());
        return false;
    }
    return true;
}

std::optional<fmgCatalogDirectory> DirectoryReader::readRecords(ByteReader& bytes, size_t start)
{
    if (!countsFit(bytes))
        return std::nullopt;
    m_Directory.entries.reserve(m_Header.fileCount);
    for (int32_t index = 0; index < m_Header.fileCount; ++index) {
        if (!readFileRecord(bytes, index))
            return std::nullopt;
    }
    if (m_OldFormat)
        deriveOldSizes();
    if (!sizesFit())
        return std::nullopt;
    for (int32_t index = 0; index < m_Header.extensionCount; ++index) {
        if (!readExtensionRecord(bytes, index))
            return std::nullopt;
    }

    for (const fmgCatalogEntry& entry : m_Directory.entries)
        m_Directory.largestSize = std::max(m_Directory.largestSize, entry.size);
    m_Directory.end = static_cast<int32_t>(start + bytes.position());
    m_Header.flags &= ~kCatalogNameRangeFilter;
    return std::move(m_Directory);
}

// The total data size is not checked here: only the old format reads it, for the size of its last file, which is
// checked like every other.
bool DirectoryReader::countsFit(const ByteReader& bytes) const
{
    if (!bytes.holds(m_Header.fileCount, kShortestFileRecord) ||
        !bytes.holds(m_Header.extensionCount, kShortestExtensionRecord))
        return refuseHeader();
    if (m_Header.fileCount > kMostCatalogFiles) {
        dbgPrintError(L"Unable to append new file header to the header list!");
        return false;
    }
    if (m_Header.extensionCount > kMostCatalogFiles) {
        dbgPrintError(L"Unable to append new extension to the extension list!");
        return false;
    }
    return true;
}

bool DirectoryReader::readFileRecord(ByteReader& bytes, int32_t index)
{
    const fmgTextKey nameKey = fmgFileNameKey(m_Header, m_Key, index);
    const int32_t position = fmgRemoveOffset(bytes.read<int32_t>(), m_Key.positionOffset);
    const int32_t size = m_OldFormat ? 0 : fmgRemoveOffset(bytes.read<int32_t>(), m_Key.sizeOffset);
    const int32_t length = fmgRemoveOffset(bytes.read<int32_t>(), nameKey.lengthOffset);
    if (length < 1 || length > kLongestCatalogText) {
        dbgPrintError(L"Error while reading catalog %s: invalid filename length %d!", m_FileName, length);
        return false;
    }
    if (position <= 0 || position > m_CatalogSize) {
        dbgPrintError(L"Error while reading catalog %s: invalid file offset %d!", m_FileName, position);
        return false;
    }
    if (size <= 0 && !m_OldFormat) {
        dbgPrintError(L"Error while reading catalog %s: invalid file filesize %d!", m_FileName, size);
        return false;
    }
    const std::wstring name = readText(bytes, length, nameKey.shift);
    if (!bytes.ok()) {
        dbgPrintError(L"Error while reading catalog %s: unable to read filename %d!", m_FileName, index);
        return false;
    }

    fmgCatalogEntry& entry = m_Directory.entries.emplace_back(position, name.c_str());
    entry.size = size;
    if (!m_OldFormat && position < m_UnsharedEnd)
        entry.flags |= kEntryShared;
    else
        m_UnsharedEnd = int64_t{position} + size;
    return true;
}

bool DirectoryReader::readExtensionRecord(ByteReader& bytes, int32_t index)
try {
    const fmgTextKey key = fmgExtensionKey(m_Header, m_Key, index);
    const int32_t length = fmgRemoveOffset(bytes.read<int32_t>(), key.lengthOffset);
    if (length < 1 || length > kLongestCatalogText) {
        dbgPrintError(L"Error while reading catalog %s: invalid extension length %d!", m_FileName, length);
        return false;
    }
    Extension extension{readText(bytes, length, key.shift)};
    if (!bytes.ok()) {
        dbgPrintError(L"Error while reading catalog %s: unable to read extension %d!", m_FileName, index);
        return false;
    }
    m_Directory.extensions.emplace_back(strToUpper(extension.data()));
    return true;
} catch (const std::bad_alloc&) {
    dbgPrintError(L"Unable to allocate memory for catalog extension!");
    return false;
}

std::wstring DirectoryReader::readText(ByteReader& bytes, int32_t length, uint32_t shift) const
{
    return m_OldFormat ? fromAnsi(bytes.take(length)) : fromUtf16(bytes.take(length), shift);
}

void DirectoryReader::deriveOldSizes()
{
    std::vector<fmgCatalogEntry>& entries = m_Directory.entries;
    for (size_t index = 0; index < entries.size(); ++index) {
        const bool isLast = index + 1 == entries.size();
        const int64_t end = isLast ? int64_t{entries[0].position} + m_Header.dataSize : entries[index + 1].position;
        entries[index].size = static_cast<int32_t>(std::min<int64_t>(end - entries[index].position, INT32_MAX));
    }
}

bool DirectoryReader::sizesFit() const
{
    for (const fmgCatalogEntry& entry : m_Directory.entries) {
        if (entry.size < 0 || entry.size > m_CatalogSize - entry.position) {
            dbgPrintError(L"Error while reading catalog %s: invalid file filesize %d!", m_FileName, entry.size);
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<fmgCatalogDirectory> fmgReadDirectory(const wchar_t* fileName, DiskFile& file)
{
    const int64_t catalogSize = std::min<int64_t>(file.size(), kLargestCatalogSize);
    DirectoryReader reader{fileName, catalogSize};

    const std::vector<std::byte> openingBytes = readUpTo(file, 0, std::min(catalogSize, kLongestOpening));
    ByteReader opening{openingBytes};
    if (!reader.readHeader(opening) || !reader.readSeal(opening))
        return std::nullopt;

    const auto start = static_cast<int64_t>(opening.position());
    const auto recordBytes = readUpTo(file, start, std::min(catalogSize - start, reader.longestRecords()));
    ByteReader records{recordBytes};
    auto directory = reader.readRecords(records, opening.position());
    if (directory) {
        for (fmgCatalogEntry& entry : directory->entries) {
            if (directory->header.transforms(entry.name.c_str()))
                entry.flags |= kEntryTransformed;
        }
    }
    return directory;
}

std::optional<fmgCatalogDirectory> fmgReadDirectoryImage(const wchar_t* fileName, const CatalogHeader& storedHeader,
                                                         std::span<const std::byte> image)
{
    DirectoryReader reader{fileName, kLargestCatalogSize};
    reader.setHeader(storedHeader);
    ByteReader bytes{image};
    return reader.readSeal(bytes) ? reader.readRecords(bytes, sizeof storedHeader) : std::nullopt;
}

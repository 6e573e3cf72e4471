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

/// A directory as far as the opening of its catalog tells it: the header, the key and the stamp.
struct Opening
{
    fmgCatalogDirectory directory;
    /// The old format's records hold ANSI texts and no sizes.
    bool isOldFormat = false;
};

bool refuseHeader(const wchar_t* fileName)
{
    dbgPrintError(L"Error reading CatalogHeader for %s!", fileName);
    return false;
}

std::optional<Opening> readOldHeader(ByteReader& bytes, const CatalogHeader& header, const wchar_t* fileName)
{
    if (!strCompare(fromAnsi(bytesOf(header.magic)).c_str(), kCatalogMagic, Case::Ignore)) {
        dbgPrintError(L"%s is not a catalog file!", fileName);
        return std::nullopt;
    }
    bytes.seek(0);
    const auto old = bytes.read<OldCatalogHeader>();
    if (!bytes.ok()) {
        refuseHeader(fileName);
        return std::nullopt;
    }
    Opening opening;
    opening.isOldFormat = true;
    CatalogHeader& converted = opening.directory.header;
    converted = {{}, kOldCatalogVersion, 0, old.fileCount, old.extensionCount, old.dataSize};
    converted.setMagic(kCatalogMagic);
    return opening;
}

std::optional<Opening> readHeader(ByteReader& bytes, const wchar_t* fileName)
{
    const auto header = bytes.read<CatalogHeader>();
    if (!bytes.ok()) {
        refuseHeader(fileName);
        return std::nullopt;
    }
    if (!header.hasMagic(kCatalogMagic))
        return readOldHeader(bytes, header, fileName);
    if (header.version < 1 || header.version > kNewestCatalogVersion) {
        dbgPrintError(L"%s is not a correct version! (%d)", fileName, header.version);
        return std::nullopt;
    }
    Opening opening;
    opening.directory.header = header;
    return opening;
}

bool readOwnName(ByteReader& bytes, const fmgCatalogKey& key, const wchar_t* fileName)
{
    const auto length = bytes.read<int32_t>();
    if (length < 2 || length > kLongestOwnName) {
        dbgPrintError(L"Secure filename check failed on %s:! Invalid filename length! %d", fileName, length);
        return false;
    }
    const std::wstring ownName = fromUtf16(bytes.take(length), key.ownNameShift);
    if (!bytes.ok() || !strCompare(ownName.c_str(), nameOnDisk(fileName), Case::Ignore)) {
        dbgPrintError(L"Secure filename check failed on  %s! Invalid filename %s", fileName, ownName.c_str());
        return false;
    }
    return true;
}

/// What follows the header from version 2 on: the seal, which gives the key, and in a protected catalog its own name.
/// The header's file count becomes the real one.
bool readSeal(ByteReader& bytes, fmgCatalogDirectory& directory, const wchar_t* fileName)
{
    CatalogHeader& header = directory.header;
    if (!header.hasSeal())
        return true;
    const auto seal = bytes.read<CatalogSeal>();
    if (!bytes.ok())
        return refuseHeader(fileName);
    if (header.isProtected()) {
        fmgCatalogKeyOffset(directory.key, seal.seed3, header.version);
        header.fileCount = fmgRemoveOffset(header.fileCount, directory.key.countOffset);
        fmgSetupCatalogKey(directory.key, seal.seed2, header.fileCount, header.version);
    }
    directory.stamp = fmgRemoveOffset(seal.stamp, directory.key.stampOffset);
    return !header.isProtected() || readOwnName(bytes, directory.key, fileName);
}

/// The most room that the records can take, whatever the counts claim.
int64_t longestRecords(const CatalogHeader& header)
{
    return kLongestFileRecord * std::clamp(header.fileCount, 0, kMostCatalogFiles) +
           kLongestExtensionRecord * std::clamp(header.extensionCount, 0, kMostCatalogFiles);
}

// A record's data lies below the end of the last unshared one before it only when it is that one's.
void markSharedData(std::vector<fmgCatalogEntry>& entries)
{
    int64_t unsharedEnd = 0;
    for (fmgCatalogEntry& entry : entries) {
        if (entry.position < unsharedEnd)
            entry.flags |= kEntryShared;
        else
            unsharedEnd = int64_t{entry.position} + entry.size;
    }
}

// A file ends where the next begins, and the last where the total data size says.
void deriveOldSizes(std::vector<fmgCatalogEntry>& entries, int32_t dataSize)
{
    for (size_t index = 0; index < entries.size(); ++index) {
        const bool isLast = index + 1 == entries.size();
        const int64_t end = isLast ? int64_t{entries[0].position} + dataSize : entries[index + 1].position;
        entries[index].size = static_cast<int32_t>(std::min<int64_t>(end - entries[index].position, INT32_MAX));
    }
}

/// Reads the records that follow the opening of one catalog.
class RecordsReader
{
public:
    RecordsReader(const wchar_t* fileName, int64_t catalogSize, const Opening& opening)
        : m_FileName{fileName},
          m_CatalogSize{catalogSize},
          m_Header{opening.directory.header},
          m_Key{opening.directory.key},
          m_IsOldFormat{opening.isOldFormat}
    {}

    /// Completes the opening's directory. `start` is where the first of `bytes` lies in the catalog.
    std::optional<fmgCatalogDirectory> read(fmgCatalogDirectory directory, ByteReader& bytes, size_t start) const;

private:
    bool countsFit(const ByteReader& bytes) const;
    std::optional<fmgCatalogEntry> readFileRecord(ByteReader& bytes, int32_t index) const;
    bool readExtensionRecord(ByteReader& bytes, int32_t index, std::vector<std::wstring>& extensions) const;
    std::wstring readText(ByteReader& bytes, int32_t length, uint32_t shift) const;
    bool sizesFit(std::span<const fmgCatalogEntry> entries) const;

    const wchar_t* m_FileName;
    int64_t m_CatalogSize;
    CatalogHeader m_Header;
    fmgCatalogKey m_Key;
    bool m_IsOldFormat;
};

std::optional<fmgCatalogDirectory> RecordsReader::read(fmgCatalogDirectory directory, ByteReader& bytes,
                                                       size_t start) const
{
    if (!countsFit(bytes))
        return std::nullopt;
    directory.entries.reserve(m_Header.fileCount);
    for (int32_t index = 0; index < m_Header.fileCount; ++index) {
        auto entry = readFileRecord(bytes, index);
        if (!entry)
            return std::nullopt;
        directory.entries.push_back(std::move(*entry));
    }
    if (m_IsOldFormat)
        deriveOldSizes(directory.entries, m_Header.dataSize);
    else
        markSharedData(directory.entries);
    if (!sizesFit(directory.entries))
        return std::nullopt;
    for (int32_t index = 0; index < m_Header.extensionCount; ++index) {
        if (!readExtensionRecord(bytes, index, directory.extensions))
            return std::nullopt;
    }

    for (const fmgCatalogEntry& entry : directory.entries)
        directory.largestSize = std::max(directory.largestSize, entry.size);
    directory.end = static_cast<int32_t>(start + bytes.position());
    directory.header.flags &= ~kCatalogNameRangeFilter;
    return directory;
}

// The total data size is not checked here: only the old format reads it, for the size of its last file, which is
// checked like every other.
bool RecordsReader::countsFit(const ByteReader& bytes) const
{
    if (!bytes.holds(m_Header.fileCount, kShortestFileRecord) ||
        !bytes.holds(m_Header.extensionCount, kShortestExtensionRecord))
        return refuseHeader(m_FileName);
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

std::optional<fmgCatalogEntry> RecordsReader::readFileRecord(ByteReader& bytes, int32_t index) const
{
    const fmgTextKey nameKey = fmgFileNameKey(m_Header, m_Key, index);
    const int32_t position = fmgRemoveOffset(bytes.read<int32_t>(), m_Key.positionOffset);
    const int32_t size = m_IsOldFormat ? 0 : fmgRemoveOffset(bytes.read<int32_t>(), m_Key.sizeOffset);
    const int32_t length = fmgRemoveOffset(bytes.read<int32_t>(), nameKey.lengthOffset);
    if (length < 1 || length > kLongestCatalogText) {
        dbgPrintError(L"Error while reading catalog %s: invalid filename length %d!", m_FileName, length);
        return std::nullopt;
    }
    if (position <= 0 || position > m_CatalogSize) {
        dbgPrintError(L"Error while reading catalog %s: invalid file offset %d!", m_FileName, position);
        return std::nullopt;
    }
    if (size <= 0 && !m_IsOldFormat) {
        dbgPrintError(L"Error while reading catalog %s: invalid file filesize %d!", m_FileName, size);
        return std::nullopt;
    }
    const std::wstring name = readText(bytes, length, nameKey.shift);
    if (!bytes.ok()) {
        dbgPrintError(L"Error while reading catalog %s: unable to read filename %d!", m_FileName, index);
        return std::nullopt;
    }
    fmgCatalogEntry entry{position, name.c_str()};
    entry.size = size;
    return entry;
}

bool RecordsReader::readExtensionRecord(ByteReader& bytes, int32_t index, std::vector<std::wstring>& extensions) const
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
    extensions.emplace_back(strToUpper(extension.data()));
    return true;
} catch (const std::bad_alloc&) {
    dbgPrintError(L"Unable to allocate memory for catalog extension!");
    return false;
}

std::wstring RecordsReader::readText(ByteReader& bytes, int32_t length, uint32_t shift) const
{
    return m_IsOldFormat ? fromAnsi(bytes.take(length)) : fromUtf16(bytes.take(length), shift);
}

bool RecordsReader::sizesFit(std::span<const fmgCatalogEntry> entries) const
{
    for (const fmgCatalogEntry& entry : entries) {
        if (entry.size < 0 || entry.size > m_CatalogSize - entry.position) {
            dbgPrintError(L"Error while reading catalog %s: invalid file filesize %d!", m_FileName, entry.size);
            return false;
        }
    }
    return true;
}

/// `start` is where the first of `bytes` lies in the catalog.
std::optional<fmgCatalogDirectory> readRecords(Opening opening, ByteReader& bytes, size_t start,
                                               const wchar_t* fileName, int64_t catalogSize)
{
    const RecordsReader reader{fileName, catalogSize, opening};
    return reader.read(std::move(opening.directory), bytes, start);
}

} // namespace

std::optional<fmgCatalogDirectory> fmgReadDirectory(const wchar_t* fileName, DiskFile& file)
{
    const int64_t catalogSize = std::min<int64_t>(file.size(), kLargestCatalogSize);
    const std::vector<std::byte> openingBytes = readUpTo(file, 0, std::min(catalogSize, kLongestOpening));
    ByteReader openingReader{openingBytes};
    auto opening = readHeader(openingReader, fileName);
    if (!opening || !readSeal(openingReader, opening->directory, fileName))
        return std::nullopt;

    const auto start = static_cast<int64_t>(openingReader.position());
    const auto recordBytes =
        readUpTo(file, start, std::min(catalogSize - start, longestRecords(opening->directory.header)));
    ByteReader records{recordBytes};
    auto directory = readRecords(std::move(*opening), records, openingReader.position(), fileName, catalogSize);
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
    Opening opening;
    opening.directory.header = storedHeader;
    ByteReader bytes{image};
    if (!readSeal(bytes, opening.directory, fileName))
        return std::nullopt;
    return readRecords(std::move(opening), bytes, sizeof storedHeader, fileName, kLargestCatalogSize);
}

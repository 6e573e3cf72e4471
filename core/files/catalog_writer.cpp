// Building a catalog from disk files.

#include "core/files/catalog.h"
#include "core/files/crc32.h"
#include "core/platform/byte_reader.h"
#include "core/platform/replacement_file.h"
#include "core/platform/shielded.h"
#include "core/services/debug_output.h"
#include "core/services/interface_ref.h"
#include "core/services/random_table_interface.h"
#include "core/text/numbers.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <tuple>

namespace {

using Bytes = std::vector<std::byte>;

// An entry's name may carry a comma and a number after the path. The split cuts those off in a
// copy, so the entry keeps its full name.
std::wstring sourcePathOf(const fmgCatalogEntry& entry)
{
    PathBuffer path{entry.name};
    fmgSplitParentCount(path.data());
    return path.c_str();
}

// Counts bytes with the terminator: "abc" takes (3 + 1) * 2 = 8. The result has 64 bits so that
// sums over many names cannot overflow.
int64_t storedLength(std::wstring_view text)
{
    return (std::ssize(text) + 1) * int64_t{sizeof(wchar_t)};
}

// The format has no empty files.
std::optional<Bytes> readSource(DiskFile& file, const wchar_t* path)
try {
    const int64_t size = file.size();
    // A file that could not be opened or measured has size -1 and ends here too, which readAgain()
    // relies on, as it doesn't test the open itself.
    if (size <= 0 || size > kLargestCatalogSize)
        return std::nullopt;
    Bytes contents(static_cast<size_t>(size));
    if (!file.readAllAt(0, contents))
        return std::nullopt;
    return contents;
} catch (const std::bad_alloc&) {
    dbgPrintError(L"Unable to allocate enough memory for %s!", path);
    return std::nullopt;
}

// The counter tells apart two catalogs that are written within one second.
CatalogSeal makeSeeds()
{
    const auto seconds = static_cast<uint32_t>(std::time(nullptr));
    const auto random = intAcquire<rndIRandomClass>();
    if (random)
        random->rndSeed(seconds);
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);

    // Each word is the checksum of a new random number continued from the word before, so the
    // clock and the counter reach all four, even without a random service.
    uint32_t word = crc32(bytesOf(counter), seconds);
    const auto nextWord = [&] {
        word = crc32(bytesOf(random ? random->rndGetRandom() : 0), word);
        return static_cast<int32_t>(word);
    };
    // Items in braces are evaluated from left to right, which fixes the order of the four chained
    // calls. The stamp is set later by write(), once there is a key.
    return {nextWord(), nextWord(), nextWord(), nextWord(), 0};
}

/// Takes the sources one by one to lay the catalog out, then reads them again to write it, so that no more than two
/// are in memory at a time.
class CatalogWriter
{
public:
    explicit CatalogWriter(bool isProtected);

    /// Fills in the entry's size and flags, and its position counted from the start of the data.
    bool add(fmgCatalogEntry& entry);
    // Call it after the last add(), since the place of the data in the file depends on the final
    // size of the directory.
    bool write(const wchar_t* path, int32_t stamp);

    const CatalogHeader& header() const { return m_Header; }

private:
    struct Item
    {
        bool isShared() const { return flags & kEntryShared; }
        bool isTransformed() const { return flags & kEntryTransformed; }
        /// Items can share their data only when this is equal.
        auto likeness() const { return std::tuple{size, checkSum, isTransformed()}; }

        std::wstring path;
        std::wstring storedName;
        int32_t size = 0;
        // Serves twice: it narrows the search for equal sources, and it shows whether a source has
        // changed when it is read again.
        uint32_t checkSum = 0;
        int32_t flags = 0;
        // Counted from the start of the data, because the size of the directory ahead of it isn't
        // known until all items are in.
        int32_t position = 0;
    };

    Item itemFor(const fmgCatalogEntry& entry) const;
    bool place(Item& item, const Bytes& contents);
    bool claimName(const Item& item);
    bool keep(Item item, fmgCatalogEntry& entry);
    bool listExtension(const wchar_t* name);
    int64_t directorySize(const wchar_t* ownName) const;
    void writeDirectory(ReplacementFile& file, const wchar_t* ownName, const fmgCatalogKey& key) const;
    bool writeData(ReplacementFile& file, const fmgCatalogKey& key) const;
    static std::optional<Bytes> readAgain(const Item& item);
    static void writeText(ReplacementFile& file, const std::wstring& text, fmgTextKey key);

    // Its dataSize is also the position that the next item with data of its own will get.
    CatalogHeader m_Header{};
    std::vector<Item> m_Items;
    std::vector<std::wstring> m_Extensions;
    // Only for telling whether an extension is new; m_Extensions keeps the order in which the
    // records are written.
    std::set<std::wstring> m_ExtensionsSeen;
    /// The indexes of the items that have data of their own.
    std::multimap<std::tuple<int32_t, uint32_t, bool>, size_t> m_ByLikeness;
    std::map<std::wstring, int32_t> m_PositionByName;
};

// The flags must be set before the first add(), because itemFor() asks the header which names are
// transformed.
CatalogWriter::CatalogWriter(bool isProtected)
{
    m_Header.setMagic(kCatalogMagic);
    m_Header.version = kNewestCatalogVersion;
    m_Header.flags = isProtected ? kCatalogProtected : 0;
}

// A source that cannot be opened is left out; one that the format cannot hold fails the write.
bool CatalogWriter::add(fmgCatalogEntry& entry)
{
    Item item = itemFor(entry);
    DiskFile file = DiskFile::open(item.path.c_str());
    if (!file) {
        // The mark lets fmgWriteCatalog() remove the entry from its list after the write;
        // returning true lets the remaining sources go on.
        entry.flags = kEntryDropped;
        return true;
    }
    const auto contents = readSource(file, item.path.c_str());
    if (!contents || storedLength(item.storedName) > kLongestCatalogText)
        return false;
    item.size = static_cast<int32_t>(contents->size());
    item.checkSum = crc32(*contents);
    // Placing comes first, because claimName() tells equal files from different ones by the
    // position they were given.
    if (!place(item, *contents) || !claimName(item))
        return false;
    return keep(std::move(item), entry);
}

/// What the entry's name says: where the source is, the name to store, and whether its contents are transformed.
CatalogWriter::Item CatalogWriter::itemFor(const fmgCatalogEntry& entry) const
{
    PathBuffer storedName;
    fmgGetStoredName(entry.name.c_str(), storedName);
    return {.path = sourcePathOf(entry),
            .storedName = storedName.c_str(),
            .flags = m_Header.transforms(storedName) ? kEntryTransformed : 0};
}

// A source that equals an earlier one takes that one's data. Only the earlier ones that are alike are read again.
bool CatalogWriter::place(Item& item, const Bytes& contents)
{
    // Equal size and checksum don't prove equal contents, so the bytes decide. The transformed
    // state is part of the key because one stored copy cannot serve both a transformed and a plain
    // record.
    for (auto [candidate, end] = m_ByLikeness.equal_range(item.likeness()); candidate != end; ++candidate) {
        const Item& earlier = m_Items[candidate->second];
        const auto earlierContents = readAgain(earlier);
        if (!earlierContents)
            return false;
        if (*earlierContents == contents) {
            item.flags |= kEntryShared;
            item.position = earlier.position;
            return true;
        }
    }
    // Subtracting keeps the test within range, where adding the two sizes first could overflow.
    if (item.size > kLargestCatalogSize - m_Header.dataSize)
        return false;
    // Sources of 100 and 50 bytes get positions 0 and 100 and leave dataSize at 150. A third that
    // equals the first returned above with position 0 and adds nothing.
    item.position = m_Header.dataSize;
    m_Header.dataSize += item.size;
    // The item isn't in m_Items yet; this is the index it gets when keep() appends it, so nothing
    // else may be appended in between. If claimName() refuses the item, the whole write fails and
    // the index is never used.
    m_ByLikeness.emplace(item.likeness(), m_Items.size());
    return true;
}

// Of two different files under one name, only one could ever be found.
bool CatalogWriter::claimName(const Item& item)
{
    // try_emplace() leaves an existing record alone and returns it. The same contents under the
    // same name pass, since sharing gave both one position; different contents have different
    // positions and fail.
    return m_PositionByName.try_emplace(item.storedName, item.position).first->second == item.position;
}

/// Takes a placed item into the catalog, and tells its entry where it lies.
bool CatalogWriter::keep(Item item, fmgCatalogEntry& entry)
{
    entry.position = item.position;
    entry.size = item.size;
    entry.flags = item.flags;
    ++m_Header.fileCount;
    // Has to happen before the item is moved away, as the name belongs to it.
    const bool listed = listExtension(item.storedName.c_str());
    m_Items.push_back(std::move(item));
    return listed;
}

// Each name without an extension has an empty record of its own.
bool CatalogWriter::listExtension(const wchar_t* name)
try {
    PathBuffer extension;
    pathGetExtension(name, extension);
    // The test for empty comes first, so an empty extension never enters the set and is listed
    // each time. Two names with the same extension and two with none make three records.
    if (extension.empty() || m_ExtensionsSeen.emplace(extension.view()).second) {
        m_Extensions.emplace_back(extension.view());
        ++m_Header.extensionCount;
    }
    return true;
} catch (const std::bad_alloc&) {
    dbgPrintError(L"Unable to add new extension to the extension list!");
    return false;
}

// A source that has changed since it was placed no longer fits its record, or the records that share its data.
std::optional<Bytes> CatalogWriter::readAgain(const Item& item)
{
    DiskFile file = DiskFile::open(item.path.c_str());
    auto contents = readSource(file, item.path.c_str());
    if (contents && (std::ssize(*contents) != item.size || crc32(*contents) != item.checkSum))
        return std::nullopt;
    return contents;
}

bool CatalogWriter::write(const wchar_t* path, int32_t stamp)
{
    constexpr const wchar_t* kCannotCreate = L"Unable to create catalog file %s!";
    const wchar_t* ownName = nameOnDisk(path);
    // Checked in 64 bits and before the file is created, so that a catalog that is too large
    // leaves the disk untouched.
    if (directorySize(ownName) + m_Header.dataSize > kLargestCatalogSize)
        return false;
    ReplacementFile file{path};
    if (!file.ok()) {
        dbgPrintError(kCannotCreate, path);
        return false;
    }

    CatalogSeal seal = makeSeeds();
    // The key is made from the plain file count and the seeds, before the stamp is in the seal,
    // because count and stamp are themselves stored with offsets taken from the key.
    const fmgCatalogKey key = fmgMakeCatalogKey(m_Header, seal);
    seal.stamp = fmgAddOffset(stamp, key.stampOffset);
    // Only this copy gets the offset count. m_Header keeps the plain one, which fmgWriteCatalog()
    // takes over through header().
    CatalogHeader storedHeader = m_Header;
    storedHeader.fileCount = fmgAddOffset(m_Header.fileCount, key.countOffset);

    file.write(bytesOf(storedHeader));
    file.write(bytesOf(seal));
    writeDirectory(file, ownName, key);
    if (!writeData(file, key))
        return false;
    // A catalog that is read-only or open shows only now, when it is to be replaced.
    const bool replaced = file.commit();
    if (!replaced)
        dbgPrintError(kCannotCreate, path);
    return replaced;
}

// Must agree field by field with what write() and writeDirectory() put out, because the stored
// positions are built on it. An item named "A.TXT" takes three fields of 4 bytes and 12 bytes of
// text, 24 in all.
int64_t CatalogWriter::directorySize(const wchar_t* ownName) const
{
    constexpr int64_t kField = sizeof(int32_t);
    int64_t size = sizeof(CatalogHeader) + sizeof(CatalogSeal);
    if (m_Header.isProtected())
        size += kField + storedLength(strView(ownName));
    for (const Item& item : m_Items)
        size += 3 * kField + storedLength(item.storedName);
    for (const std::wstring& extension : m_Extensions)
        size += kField + storedLength(extension);
    return size;
}

void CatalogWriter::writeDirectory(ReplacementFile& file, const wchar_t* ownName, const fmgCatalogKey& key) const
{
    if (m_Header.isProtected())
        writeText(file, ownName, {.shift = key.ownNameShift});

    // Turns positions within the data into positions within the file: with a directory of 500
    // bytes, an item at 100 is recorded at 600, before the key's offset is added.
    const auto dataStart = static_cast<int32_t>(directorySize(ownName));
    // Shared items get a full record as well; only their data is left out. The index goes into the
    // key of each name, so the order of the records cannot change without changing the stored
    // text.
    for (int32_t index = 0; const Item& item : m_Items) {
        file.write(bytesOf(fmgAddOffset(dataStart + item.position, key.positionOffset)));
        file.write(bytesOf(fmgAddOffset(item.size, key.sizeOffset)));
        writeText(file, item.storedName, fmgFileNameKey(m_Header, key, index++));
    }
    for (int32_t index = 0; const std::wstring& extension : m_Extensions)
        writeText(file, extension, fmgExtensionKey(m_Header, key, index++));
}

void CatalogWriter::writeText(ReplacementFile& file, const std::wstring& text, fmgTextKey key)
{
    // The terminator is added before the shift, so it is shifted with the rest and counted in the
    // stored length: "AB" is recorded as 6 bytes.
    std::wstring units = text + L'\0';
    for (wchar_t& unit : units)
        unit = static_cast<wchar_t>(unit + key.shift);
    file.write(bytesOf(fmgAddOffset(static_cast<int32_t>(storedLength(text)), key.lengthOffset)));
    file.write(std::as_bytes(std::span{units}));
}

bool CatalogWriter::writeData(ReplacementFile& file, const fmgCatalogKey& key) const
{
    // Goes through the items in the order in which place() handed out positions, and skips those
    // that took none of their own. Each one must put out exactly item.size bytes, or the items
    // after it would miss their recorded positions.
    for (const Item& item : m_Items) {
        if (item.isShared())
            continue;
        auto contents = readAgain(item);
        if (!contents)
            return false;
        const auto [first, second] = fmgProtectContents(*contents, m_Header.isProtected(), key, item.isTransformed());
        if (!file.write(first) || !file.write(second))
            return false;
    }
    return true;
}

} // namespace

int fmgSplitParentCount(wchar_t* source)
{
    return strParseInt(strSplitAt(source ? std::wcschr(source, L',') : nullptr));
}

void fmgGetStoredName(const wchar_t* source, TextBuffer out)
{
    PathBuffer path{source};
    const int parents = fmgSplitParentCount(path.data());
    pathGetNameWithParents(path, out, parents);
}

bool fmgCatalogClass::fmgAddCatalogFile(const wchar_t* source)
try {
    if (!source)
        return false;
    fmgCatalogEntry entry{0, source};
    if (m_NameTree.contains(entry.name))
        return false;
    if (fmgGetEntryCount() == kMostCatalogFiles) {
        dbgPrintError(L"Unable to add new header for %s to the file header list!", source);
        return false;
    }
    // The list takes a copy, so that the name can then be moved into the tree. The tree maps each
    // name to its index in this list.
    m_Directory.entries.push_back(entry);
    m_Directory.header.fileCount = fmgGetEntryCount();
    m_Directory.header.flags &= ~kCatalogNameRangeFilter;
    m_NameTree.emplace(std::move(entry.name), fmgGetEntryCount() - 1);
    return true;
} catch (const std::bad_alloc&) {
    dbgPrintError(L"Unable to allcoate new header for %s!", source);
    return false;
}

bool fmgCatalogClass::fmgRemoveCatalogFile(const wchar_t* source)
{
    const auto node = m_NameTree.find(pathUpperCased(source).view());
    if (node == m_NameTree.end())
        return false;
    const int removed = node->second;
    m_NameTree.erase(node);
    // Erasing closes the gap in the list, so later indexes drop by one: without entry 2, entries 3
    // and 4 become 2 and 3.
    for (auto& [name, index] : m_NameTree)
        index -= index > removed;
    m_Directory.entries.erase(m_Directory.entries.begin() + removed);
    m_Directory.header.fileCount = fmgGetEntryCount();
    // The found index may now mean another entry or lie past the end.
    m_Found = kNotFound;
    return true;
}

bool fmgCatalogClass::fmgWriteCatalog(const wchar_t* path, bool isProtected, int32_t stamp)
{
    // The target may be the very catalog this object has open, and an open file could not be
    // replaced. The archive stays released even when the write fails.
    m_Archive.reset();
    return shielded(false, [&] {
        CatalogWriter writer{isProtected};
        // Works on a copy, so a failed write leaves the directory as it was.
        std::vector<fmgCatalogEntry> entries = m_Directory.entries;
        if (!std::ranges::all_of(entries, [&](fmgCatalogEntry& entry) { return writer.add(entry); }) ||
            !writer.write(path, stamp))
            return false;

        // Dropped entries have no record in the new file, so they must go before the name tree is
        // rebuilt from the list's indexes.
        std::erase_if(entries, [](const fmgCatalogEntry& entry) { return entry.flags & kEntryDropped; });
        forget();
        m_Directory.header = writer.header();
        m_Directory.stamp = stamp;
        m_Directory.entries = std::move(entries);
        fmgBuildNameTree();
        return true;
    });
}

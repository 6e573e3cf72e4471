/*
 * Reads catalogs for the tools that store them in another form, and packs their entries one at a
 * time. A run first holds the catalog, then lets takeImage prove that header, table and entries
 * are enough to restore it. After that a CatalogPacker is driven entry by entry: load, then pack,
 * then writeData and describe, which both use what the last load and pack left in the members.
 */
#include "tools/catalog/catalog_packer.h"

#include "core/files/file_functions.h"

#include <algorithm>
#include <ctime>

namespace {

// The old format's header, for one, is not what a rebuilt catalog would begin with.
bool beginsWith(fmgCatalogClass& catalog, CatalogHeader expected)
{
    CatalogHeader stored;
    if (catalog.fmgReadRaw(0, std::as_writable_bytes(std::span{&stored, 1})) != sizeof stored)
        return false;
    // The name range filter flag is cleared on both sides, so a difference in that flag alone does
    // not make the headers unequal.
    stored.flags &= ~kCatalogNameRangeFilter;
    expected.flags &= ~kCatalogNameRangeFilter;
    return std::ranges::equal(bytesOf(stored), bytesOf(expected));
}

bool endsWithItsData(fmgCatalogClass& catalog)
{
    // A byte behind the last entry's data would belong neither to the table nor to an entry, and a
    // rebuild would lose it.
    std::byte beyond[1];
    return catalog.fmgReadRaw(static_cast<int32_t>(catalogSizeOf(catalog.fmgGetEntries())), beyond) == 0;
}

} // namespace

bool holdCatalog(fmgCatalogClass& catalog, const wchar_t* path)
{
    return pathFileExists(path) && catalog.fmgReadCatalog(path) && catalog.fmgReopenHandle();
}

CatalogHeader patGetCatalogHeader(const fmgCatalogClass& catalog)
{
    return catalog.fmgGetHeader();
}

std::optional<std::vector<std::byte>> patReadCatalogTable(fmgCatalogClass& catalog)
{
    constexpr int32_t kStart = sizeof(CatalogHeader);
    const int32_t end = catalog.fmgGetEntryOffset(0);
    // An end equal to the header's size is accepted and gives an empty table.
    if (end < kStart)
        return std::nullopt;
    std::vector<std::byte> table(end - kStart);
    if (catalog.fmgReadRaw(kStart, table) != std::ssize(table))
        return std::nullopt;
    return table;
}

std::optional<CatalogImage> takeImage(fmgCatalogClass& catalog, const CatalogTitle& title, Rebuild rebuild)
{
    auto table = patReadCatalogTable(catalog);
    if (!table)
        return std::nullopt;
    CatalogImage image{patGetCatalogHeader(catalog), catalog.fmgGetLargestSize(), std::move(*table)};
    // The directory is decoded from the image just as a rebuild would do it and then dropped,
    // since only its success matters here. The other two checks compare the image with the file
    // itself.
    if (!image.readDirectory(title, rebuild) || !beginsWith(catalog, image.storedHeader()) || !endsWithItsData(catalog))
        return std::nullopt;
    return image;
}

EntryError readFoundEntry(fmgCatalogClass& catalog, std::span<std::byte> out)
{
    // No index is passed, so the entry must have been selected on the catalog beforehand. In
    // CatalogPacker::load the index reaches the catalog only through the calls that precede this
    // one.
    const auto file = catalog.fmgOpenCheckedFile();
    if (!file)
        return EntryError::NotOpened;
    return catalog.fmgReadFile(*file, out) == std::ssize(out) ? EntryError::None : EntryError::ShortRead;
}

TextLog openRunReport(const wchar_t* outputPath)
{
    // For "a.cct" the report is "a.out"; a path without an extension gets ".out" added to the
    // whole of it.
    const wchar_t* dot = pathFindExtension(outputPath);
    const std::wstring path = (dot ? std::wstring{outputPath, dot} : outputPath) + L".out";
    // An output that is itself called so has no report.
    TextLog report{pathHasExtension(outputPath, L"out") ? nullptr : path.c_str(), TextLog::Mode::Replace};
    const std::time_t now = std::time(nullptr);
    // The text from _wctime ends in a line break, so the format has none.
    report.print(L"Current time and date = %s", _wctime(&now));
    return report;
}

void reportTotals(TextLog& report, const fmgCatalogClass& catalog)
{
    report.print(L"Number of files       = %d\n", catalog.fmgGetHeader().fileCount);
    report.print(L"Total size            = %d\n", catalog.fmgGetHeader().dataSize);
}

// Both buffers are sized once for the largest entry and reused. m_Packed takes its size from
// m_Entry, so m_Entry must stay declared before it.
CatalogPacker::CatalogPacker(fmgCatalogClass& catalog)
    : m_Catalog{catalog}, m_Entry(catalog.fmgGetLargestSize()), m_Packed(cmpPackedBound(m_Entry.size()))
{}

EntryError CatalogPacker::load(int index)
{
    // The name is a borrowed pointer and m_Bytes a view into m_Entry, so the next load replaces
    // both.
    m_Name = m_Catalog.fmgGetEntryName(index);
    m_Bytes = std::span{m_Entry}.first(m_Catalog.fmgGetEntrySize(index));
    return readFoundEntry(m_Catalog, m_Bytes);
}

PackMethod CatalogPacker::pack()
{
    PathBuffer extension;
    pathGetExtension(m_Name, extension);
    m_Result = m_Compressor.cmpCompressEntry(extension, m_Packed, m_Bytes);
    return m_Result.method;
}

bool CatalogPacker::writeData(ReplacementFile& file) const
{
    // A stored entry needs no length here, since its reader takes the size from the directory
    // entry.
    return m_Result.method == PackMethod::Stored ? file.write(m_Bytes)
                                                 : writeCounted(file, std::span{m_Packed}.first(m_Result.size));
}

std::wstring CatalogPacker::describe() const
{
    if (m_Result.method == PackMethod::Stored)
        return m_Name;
    // The 64-bit factor keeps the product from overflowing: 100 times 50,000,000 no longer fits 32
    // bits. The percentage is cut off, so 2 of 3 bytes shows 66%.
    return strFormat(L"%s (%d / %d (%d%%) )", m_Name, m_Result.size, m_Bytes.size(),
                     uint64_t{100} * m_Result.size / m_Bytes.size());
}

bool writeCounted(ReplacementFile& file, std::span<const std::byte> bytes)
{
    // The range check comes first, so a length that an int32 cannot hold writes nothing at all.
    return std::in_range<int32_t>(bytes.size()) && file.write(bytesOf(static_cast<int32_t>(bytes.size()))) &&
           file.write(bytes);
}

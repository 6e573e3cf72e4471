/*
 * Writes a catalog to a temporary file and puts it in place at the end. The order of calls is
 * writeOpening, then unpack and write for each unshared entry in directory order, then commit.
 * unpack and write share m_Entry: the first leaves the plain bytes there, and the second protects
 * them and writes them out.
 */
#include "tools/catalog/catalog_rebuilder.h"

CatalogRebuilder::CatalogRebuilder(const std::wstring& target, const fmgCatalogDirectory& directory)
    : m_File{target.c_str()},
      m_Protected{directory.header.isProtected()},
      m_Key{directory.key},
      m_FinalSize{catalogSizeOf(directory.entries)},
      m_Entry{std::make_unique_for_overwrite<std::byte[]>(directory.largestSize)},
      m_Packed{std::make_unique_for_overwrite<std::byte[]>(cmpPackedBound(directory.largestSize))}
{}

bool CatalogRebuilder::writeOpening(const CatalogImage& image)
{
    return m_File.write(bytesOf(image.storedHeader())) && m_File.write(image.table) && m_File.flush();
}

CatalogRebuilder::Unpacked CatalogRebuilder::unpack(const fmgCatalogEntry& entry, PackMethod method,
                                                    RecordReader& records)
{
    if (method == PackMethod::Stored)
        return records.read(roomFor(entry)) ? Unpacked::Whole : Unpacked::ShortRead;

    const auto size = records.read<uint32_t>();
    // The size comes from the record, so it is held against the bound for this entry before it
    // sets the length of the read into m_Packed.
    if (size > cmpPackedBound(entry.size))
        return Unpacked::Damaged;
    const std::span packed{m_Packed.get(), size};
    if (!records.read(packed))
        return Unpacked::ShortRead;
    return m_Compressor.cmpDecompressEntry(method, roomFor(entry), packed) ? Unpacked::Whole : Unpacked::Damaged;
}

// The directory says which entries are transformed, since only some kinds of record have room for that flag.
bool CatalogRebuilder::write(const fmgCatalogEntry& entry)
{
    const auto [first, second] =
        fmgProtectContents(roomFor(entry), m_Protected, m_Key, entry.flags & kEntryTransformed);
    return m_File.write(first) && m_File.write(second) && m_File.flush();
}

bool CatalogRebuilder::commit()
{
    // A skipped or repeated entry shows in the size: if the directory ends at 115 and an entry of
    // 5 bytes was left out, the file has 110 and is not committed.
    return std::cmp_equal(m_File.size(), m_FinalSize) && m_File.commit();
}

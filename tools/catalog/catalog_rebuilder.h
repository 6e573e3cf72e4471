#pragma once

#include "core/platform/replacement_file.h"
#include "tools/catalog/catalog_image.h"
#include "tools/catalog/compression/compressor.h"
#include "tools/catalog/record_reader.h"

/// Writes a catalog from its image and from the plain bytes of its unshared entries, which come in directory order.
/// No existing file is touched until `commit` succeeds, and without that nothing is left behind.
class CatalogRebuilder
{
public:
    enum class Unpacked
    {
        Whole,
        /// The record ends before its data does.
        ShortRead,
        Damaged
    };

    CatalogRebuilder(const std::wstring& target, const fmgCatalogDirectory& directory);

    /// False when the temporary file could not be made.
    bool ok() const { return m_File.ok(); }
    /// As `ReplacementFile::temporaryPath`.
    const std::wstring& temporaryPath() const { return m_File.temporaryPath(); }

    // Each write reaches the system before the next one begins, so that a failure is told by the write that failed.

    /// The header and the table, before anything else. `image` is the one that gave the directory.
    bool writeOpening(const CatalogImage& image);

    /// Where the entry's plain bytes go before `write`.
    std::span<std::byte> roomFor(const fmgCatalogEntry& entry) { return {m_Entry.get(), size_t(entry.size)}; }
    /// Fills that room from what `CatalogPacker::writeData` wrote.
    Unpacked unpack(const fmgCatalogEntry& entry, PackMethod method, RecordReader& records);
    bool write(const fmgCatalogEntry& entry);

    /// The target must not be open.
    [[nodiscard]] bool commit();

private:
    ReplacementFile m_File;
    bool m_Protected;
    fmgCatalogKey m_Key;
    int64_t m_FinalSize;
    cmpCompressorClass m_Compressor;
    // Not cleared, so that a size which a damaged directory only claims takes up no memory.
    std::unique_ptr<std::byte[]> m_Entry;
    std::unique_ptr<std::byte[]> m_Packed;
};

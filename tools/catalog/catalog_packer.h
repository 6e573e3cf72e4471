#pragma once

#include "core/platform/byte_reader.h"
#include "core/platform/replacement_file.h"
#include "tools/catalog/catalog_image.h"
#include "tools/catalog/compression/compressor.h"
#include "tools/catalog/text_log.h"

/// Reads a catalog from the disk and keeps its file open, so that nothing can change or replace it during a run, not
/// even the run's own output.
bool holdCatalog(fmgCatalogClass& catalog, const wchar_t* path);

/// With the real file count.
CatalogHeader patGetCatalogHeader(const fmgCatalogClass& catalog);
/// The catalog's bytes between its header and its first entry's data; nothing when there is no such stretch.
std::optional<std::vector<std::byte>> patReadCatalogTable(fmgCatalogClass& catalog);
/// Nothing for a catalog that would not come back from its image and its entries byte for byte, under one of the names
/// that the rebuild gives it.
std::optional<CatalogImage> takeImage(fmgCatalogClass& catalog, const CatalogTitle& title, Rebuild rebuild);

enum class EntryError
{
    None,
    NotOpened,
    ShortRead
};

/// Fills `out` from the start of the catalog's found entry.
EntryError readFoundEntry(fmgCatalogClass& catalog, std::span<std::byte> out);

/// The report beside a patch or a compressed catalog, begun with the time.
TextLog openRunReport(const wchar_t* outputPath);
void reportTotals(TextLog& report, const fmgCatalogClass& catalog);

/// Reads the entries of one catalog and packs them as one run. It holds one entry at a time.
class CatalogPacker
{
public:
    explicit CatalogPacker(fmgCatalogClass& catalog);

    EntryError load(int index);
    /// The loaded entry's plain bytes.
    std::span<const std::byte> bytes() const { return m_Bytes; }
    /// Room for as many bytes, free until `pack`.
    std::span<std::byte> scratch() { return std::span{m_Packed}.first(m_Bytes.size()); }

    PackMethod pack();
    /// The packed size and bytes, or the bytes alone of a stored entry.
    bool writeData(ReplacementFile& file) const;
    /// For the report: the entry's name and what packing did to its size.
    std::wstring describe() const;

private:
    fmgCatalogClass& m_Catalog;
    cmpCompressorClass m_Compressor;
    std::vector<std::byte> m_Entry;
    std::vector<std::byte> m_Packed;
    const wchar_t* m_Name = nullptr;
    std::span<std::byte> m_Bytes;
    PackedEntry m_Result;
};

/// An int32 length and that many bytes.
bool writeCounted(ReplacementFile& file, std::span<const std::byte> bytes);

/*
 * Turns a catalog into one compressed file and back. Compressing takes the catalog's image, writes
 * it as the opening and then writes one record for each entry. Expanding reads the opening into an
 * image, decodes the directory from it and uses that directory to say what each record must hold.
 * The two directions must read and write the same fields in the same order, and each commits its
 * output only after every step before has succeeded.
 */
#include "tools/catalog/compressed_catalog.h"

#include "core/files/file_functions.h"
#include "core/platform/shielded.h"
#include "tools/catalog/catalog_packer.h"
#include "tools/catalog/catalog_rebuilder.h"

namespace {

constexpr wchar_t kMagic[] = L"CCT";
constexpr int16_t kCompressedFlag = 1;
/// In the place of a method, which is never 1.
constexpr PackMethod kSharedEntry{1};

bool writeOpening(ReplacementFile& file, fmgCatalogClass& catalog, int32_t key)
{
    const CatalogTitle title = CatalogTitle::of(catalog.fmgGetFileName());
    auto image = takeImage(catalog, title, Rebuild::Expansion);
    // Expanding clears the flag, so a catalog that has it would not come back.
    if (!image || (image->header.flags & kCompressedFlag))
        return false;

    // The magic and the flag are changed only now, because takeImage has to compare the unchanged
    // header with the one on the disk.
    image->header.setMagic(kMagic);
    image->header.flags |= kCompressedFlag;
    file.write(bytesOf(image->header));
    file.write(bytesOf(title));
    file.write(bytesOf(image->largestSize));
    file.write(bytesOf(key));
    return writeCounted(file, image->table);
}

bool writeRecords(ReplacementFile& file, fmgCatalogClass& catalog, TextLog& report)
{
    CatalogPacker packer{catalog};
    for (int index = 0; index < catalog.fmgGetEntryCount(); ++index) {
        const fmgCatalogEntry& entry = catalog.fmgGetEntries()[index];
        // Shared entries bypass the packer, and expandRecord returns before unpacking them, so
        // both compressors go through the same sequence of entries.
        if (entry.flags & kEntryShared) {
            file.write(bytesOf(kSharedEntry));
            continue;
        }
        if (packer.load(index) != EntryError::None)
            return false;
        const PackMethod method = packer.pack();
        file.write(bytesOf(method));
        if (method == PackMethod::Keywords)
            file.write(bytesOf(entry.flags));
        file.write(bytesOf(entry.size));
        if (!packer.writeData(file))
            return false;
        report.print(L"%6d: %s\n", index, packer.describe().c_str());
    }
    return true;
}

bool expandRecord(RecordReader& file, CatalogRebuilder& rebuilder, const fmgCatalogEntry& entry)
{
    // The directory entry decides and the record is only checked against it: a shared entry
    // accepts nothing but the marker, and for others the flags and size must agree before any data
    // is unpacked.
    const auto method = file.read<PackMethod>();
    if (entry.flags & kEntryShared)
        return method == kSharedEntry;
    if (method == PackMethod::Keywords && file.read<int32_t>() != entry.flags)
        return false;
    return file.read<int32_t>() == entry.size &&
           rebuilder.unpack(entry, method, file) == CatalogRebuilder::Unpacked::Whole && rebuilder.write(entry);
}

bool expand(const wchar_t* fileName, int32_t key)
{
    RecordReader file{fileName};
    CatalogImage image;
    image.header = file.read<CatalogHeader>();
    // The flag belongs to the compressed file. It has to go before readDirectory, which makes the
    // key and the stored header from this header.
    image.header.flags &= ~kCompressedFlag;
    const auto title = file.read<CatalogTitle>();
    image.largestSize = file.read<int32_t>();
    // The key number is read inside the condition, as the last field before the table, so this
    // line must stay between the reads around it.
    if (!image.header.hasMagic(kMagic) || file.read<int32_t>() != key)
        return false;
    image.table = file.readCounted();
    const auto installable = image.readDirectory(title, Rebuild::Expansion);
    if (!file.ok() || !installable)
        return false;

    // The name has no folder, so the catalog lands in the current one. The extension is the one
    // under which the directory could be read.
    CatalogRebuilder rebuilder{title.fileName(installable->extension), installable->directory};
    if (!rebuilder.writeOpening(image))
        return false;
    for (const fmgCatalogEntry& entry : installable->directory.entries) {
        if (!expandRecord(file, rebuilder, entry))
            return false;
    }
    // Bytes left over after the last record mean that the records do not match the directory, and
    // the catalog is then not committed.
    return file.atEnd() && rebuilder.commit();
}

} // namespace

bool cctCompressCatalog(const wchar_t* catalogPath, const wchar_t* compressedPath, int32_t key)
{
    fmgCatalogClass catalog;
    if (!holdCatalog(catalog, catalogPath))
        return false;
    ReplacementFile file{compressedPath};
    if (!file.ok())
        return false;

    // The report is opened only once the catalog is held and the output could be made, so a run
    // that fails earlier does not replace an existing report.
    TextLog report = openRunReport(compressedPath);
    report.print(L"Source filename       = %s\n", catalogPath);
    report.print(L"Destination filename  = %s\n", compressedPath);
    reportTotals(report, catalog);
    const bool written = shielded(false, [&] {
        return writeOpening(file, catalog, key) && writeRecords(file, catalog, report) && file.commit();
    });
    report.print(written ? L"Catalog file successfully compressed!\n" : L"Error encountered!\n");
    return written;
}

bool cctExpandCatalog(const wchar_t* compressedPath, int32_t key)
{
    return shielded(false, [&] {
        // The folder object must outlive the call to expand, which opens its input and names its
        // output relative to the current folder.
        const ScopedDirectory folder{folderOnDisk(compressedPath).c_str()};
        return folder && expand(nameOnDisk(compressedPath), key);
    });
}

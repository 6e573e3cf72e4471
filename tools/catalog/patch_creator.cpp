#include "tools/catalog/patch_creator.h"

#include "core/platform/shielded.h"
#include "plugins/support/line_list.h"
#include "tools/catalog/catalog_packer.h"
#include "tools/catalog/patch_format.h"

#include <algorithm>

namespace {

using Paths = std::span<const wchar_t* const>;
using NameSet = std::set<std::wstring, std::less<>>;

/// In upper case, as a catalog holds its names.
NameSet readDiffList(const wchar_t* path)
{
    NameSet names;
    for (const wchar_t* line : LineListFileClass::Load(path))
        names.emplace(strToUpper(PathBuffer{line}.data()));
    return names;
}

struct Comparison
{
    bool equal = false;
    EntryError error = EntryError::None;
};

/// Compares the source's found entry, which is read into `scratch` if it has the right size.
Comparison patCompareEntry(fmgCatalogClass& source, std::span<const std::byte> bytes, std::span<std::byte> scratch)
{
    const auto file = source.fmgOpenCheckedFile();
    if (!file)
        return {.error = EntryError::NotOpened};
    if (file->size() != std::ssize(bytes))
        return {};
    if (source.fmgReadFile(*file, scratch) != file->size())
        return {.error = EntryError::ShortRead};
    return {.equal = std::memcmp(bytes.data(), scratch.data(), bytes.size()) == 0};
}

class PatchWriter
{
public:
    PatchWriter(std::span<fmgCatalogClass> sources, fmgCatalogClass& destination, ReplacementFile& patch,
                TextLog& report)
        : m_Sources{sources}, m_Destination{destination}, m_Patch{patch}, m_Report{report}, m_Packer{destination}
    {}

    bool writeOpening();
    bool writeRecords(const NameSet& forced);

private:
    bool hasTwoSources() const { return m_Sources.size() == 2; }
    bool writeRecord(int index, bool isForced);
    bool writeUnchanged(const fmgCatalogEntry& entry, uint8_t sourceNumber);
    bool writeReplacement(const fmgCatalogEntry& entry, const wchar_t* label);
    bool writeFlag(const fmgCatalogEntry& entry);
    void reportError(const std::wstring& place, const wchar_t* catalog, EntryError error, const fmgCatalogEntry& entry);

    std::span<fmgCatalogClass> m_Sources;
    fmgCatalogClass& m_Destination;
    ReplacementFile& m_Patch;
    TextLog& m_Report;
    CatalogPacker m_Packer;
    int m_Carried = 0;
};

bool PatchWriter::writeOpening()
{
    const CatalogTitle title = CatalogTitle::of(m_Destination.fmgGetFileName());
    auto image =
        takeImage(m_Destination, title, hasTwoSources() ? Rebuild::PatchFromTwoSources : Rebuild::PatchFromOneSource);
    // Every installation would count as up to date beside a destination that has no stamp.
    if (!image || !image->header.hasSeal())
        return false;

    image->header.setMagic(hasTwoSources() ? kTwoSourceMagic : kOneSourceMagic);
    m_Patch.write(bytesOf(image->header));
    for (const fmgCatalogClass& source : m_Sources)
        m_Patch.write(bytesOf(CatalogTitle::of(source.fmgGetFileName())));
    m_Patch.write(bytesOf(title));
    m_Patch.write(bytesOf(image->largestSize));
    return writeCounted(m_Patch, image->table);
}

bool PatchWriter::writeRecords(const NameSet& forced)
{
    for (int index = 0; const fmgCatalogEntry& entry : m_Destination.fmgGetEntries()) {
        if (!writeRecord(index++, forced.contains(entry.name)))
            return false;
    }
    return true;
}

bool PatchWriter::writeRecord(int index, bool isForced)
{
    const fmgCatalogEntry& entry = m_Destination.fmgGetEntries()[index];
    if (entry.flags & kEntryShared)
        return m_Patch.write(bytesOf(PatchCode::Skip));
    if (const EntryError error = m_Packer.load(index); error != EntryError::None) {
        reportError(strFormat(hasTwoSources() ? L"DST #%d" : L"DST %d", index), L"dst_catalog", error, entry);
        return false;
    }
    if (isForced)
        return writeReplacement(entry, L"changed");

    for (uint8_t number = 1; number <= m_Sources.size(); ++number) {
        fmgCatalogClass& source = m_Sources[number - 1];
        if (!source.fmgFindFile(entry.name.c_str(), nullptr, FindMode::Exact))
            continue;
        const auto [equal, error] = patCompareEntry(source, m_Packer.bytes(), m_Packer.scratch());
        if (error == EntryError::None)
            return equal ? writeUnchanged(entry, number) : writeReplacement(entry, L"changed");
        reportError(hasTwoSources() ? strFormat(L"SRC #%d, File #%d", number, index) : strFormat(L"SRC File %d", index),
                    L"src_catalog", error, entry);
        return false;
    }
    return writeReplacement(entry, L"--new--");
}

bool PatchWriter::writeUnchanged(const fmgCatalogEntry& entry, uint8_t sourceNumber)
{
    m_Patch.write(bytesOf(PatchCode::NoAction));
    if (hasTwoSources())
        m_Patch.write(bytesOf(sourceNumber));
    return writeFlag(entry);
}

bool PatchWriter::writeReplacement(const fmgCatalogEntry& entry, const wchar_t* label)
{
    const PackMethod method = m_Packer.pack();
    m_Patch.write(bytesOf(PatchCode::Replace));
    m_Patch.write(bytesOf(entry.size));
    m_Patch.write(bytesOf(method));
    if (method == PackMethod::Keywords)
        writeFlag(entry);
    m_Report.print(L"%6d: %s %s\n", ++m_Carried, label, m_Packer.describe().c_str());
    return m_Packer.writeData(m_Patch);
}

bool PatchWriter::writeFlag(const fmgCatalogEntry& entry)
{
    return m_Patch.write(bytesOf(static_cast<uint8_t>(entry.flags & kEntryTransformed)));
}

void PatchWriter::reportError(const std::wstring& place, const wchar_t* catalog, EntryError error,
                              const fmgCatalogEntry& entry)
{
    m_Report.print(error == EntryError::NotOpened ? L"ERROR %s: %s.fmgOpenCheckedFile returned NULL for %s!\n"
                                                  : L"ERROR %s: %s.fmgReadFile on %s did not read full size %d!\n",
                   place.c_str(), catalog, entry.name.c_str(), entry.size);
}

bool createPatch(Paths sourcePaths, const wchar_t* destinationPath, const wchar_t* patchPath, const wchar_t* diffList)
{
    const NameSet forced = readDiffList(diffList);
    std::vector<fmgCatalogClass> sources(sourcePaths.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!holdCatalog(sources[i], sourcePaths[i]))
            return false;
    }
    fmgCatalogClass destination;
    if (!holdCatalog(destination, destinationPath))
        return false;
    ReplacementFile patch{patchPath};
    if (!patch.ok())
        return false;

    TextLog report = openRunReport(patchPath);
    if (sources.size() == 1) {
        report.print(L"Source filename       = %s\n", sourcePaths[0]);
    } else {
        report.print(L"Source1 filename      = %s\n", sourcePaths[0]);
        report.print(L"Source2 filename      = %s\n", sourcePaths[1]);
    }
    report.print(L"Destination filename  = %s\n", destinationPath);
    report.print(L"Patch filename        = %s\n", patchPath);
    reportTotals(report, destination);
    report.print(L"List of changed files:\n");

    const bool written = shielded(false, [&] {
        PatchWriter writer{sources, destination, patch, report};
        return writer.writeOpening() && writer.writeRecords(forced) && patch.commit();
    });
    report.print(written ? L"Patch file successfully created!\n" : L"Error encountered!\n");
    return written;
}

} // namespace

bool patCreatePatch(const wchar_t* source, const wchar_t* destination, const wchar_t* patch, const wchar_t* diffList)
{
    return createPatch(std::array{source}, destination, patch, diffList);
}

bool patCreatePatch2(const wchar_t* source1, const wchar_t* source2, const wchar_t* destination, const wchar_t* patch,
                     const wchar_t* diffList)
{
    return createPatch(std::array{source1, source2}, destination, patch, diffList);
}

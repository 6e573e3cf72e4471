/*
 * Applies a patch file to one or two source catalogs and builds the destination catalog from them.
 * The patch is read once, front to back: header, titles, largest size, directory table, then one
 * record for each directory entry, so the order of the reads is the file format. Each record says
 * whether its entry's data comes from a source, comes from the patch or is shared with an earlier
 * entry. The result grows in a temporary file, which replaces the target only after the last
 * record has been handled and the patch is used up.
 */
#include "tools/catalog/patch_applier.h"

#include "core/files/file_functions.h"
#include "core/platform/shielded.h"
#include "tools/catalog/catalog_rebuilder.h"
#include "tools/catalog/patch_format.h"
#include "tools/catalog/update_log.h"

#include <algorithm>

namespace {

constexpr wchar_t kNoActionLabel[] = L"NO_ACTION";
constexpr wchar_t kReplaceLabel[] = L"REPLACE";

/// The size of the entry of that name, or 0 when it is missing or unreadable. It is read only if it fits the buffer.
int32_t patReadEntry(fmgCatalogClass& catalog, const wchar_t* name, std::span<std::byte> buffer, UpdateLog& log,
                     const wchar_t* label)
{
    // This also selects the entry: the open call below takes no name, so it has to follow a
    // successful find.
    if (!catalog.fmgFindFile(name, nullptr, FindMode::Exact)) {
        log.print(L"ERROR: missing %s\n", name);
        return 0;
    }
    const auto file = catalog.fmgOpenCheckedFile();
    if (!file) {
        log.print(L"ERROR: %s failed to open %s\n", label, name);
        return 0;
    }
    // The size alone tells the caller that an entry which does not fit is not the one that it wants.
    if (file->size() > std::ssize(buffer))
        return file->size();
    // A short read counts as unreadable, so a partly filled buffer is not taken for the entry.
    if (catalog.fmgReadFile(*file, buffer) != file->size()) {
        log.print(L"ERROR: %s failed to read %s\n", label, name);
        return 0;
    }
    return file->size();
}

/// The byte that a patch holds of the entry's flags.
uint8_t flagOf(const fmgCatalogEntry& entry)
{
    // The other flags are masked out, so a patch's flag byte is compared on this bit alone.
    return entry.flags & kEntryTransformed;
}

/// One patch, applied in the current folder.
class PatchRun
{
public:
    PatchRun(const wchar_t* fileName, UpdateLog& log) : m_Patch{fileName}, m_Log{log} {}

    PatchResult apply();

private:
    bool readTitles();
    const wchar_t* findExtension() const;
    bool readSources(const wchar_t* extension);
    bool rebuild(const std::wstring& target, const fmgCatalogDirectory& directory);
    bool applyRecord(CatalogRebuilder& rebuilder, const fmgCatalogEntry& entry);
    bool takeFromSource(CatalogRebuilder& rebuilder, const fmgCatalogEntry& entry);
    bool takeFromPatch(CatalogRebuilder& rebuilder, const fmgCatalogEntry& entry);
    bool write(CatalogRebuilder& rebuilder, const fmgCatalogEntry& entry, const wchar_t* label);
    /// Logs that the record does not agree with the directory, and gives false.
    bool refuse(const fmgCatalogEntry& entry);

    // The one read position that all the methods share; a method that reads too much or too little
    // misplaces every later field.
    RecordReader m_Patch;
    UpdateLog& m_Log;
    // Header, largest size and table as the patch gives them, from which the new catalog's opening
    // is written.
    CatalogImage m_Image;
    std::vector<CatalogTitle> m_SourceTitles;
    CatalogTitle m_Title;
    std::vector<fmgCatalogClass> m_Sources;
    // Counts entries written from the patch's own data; those copied from a source or shared are
    // left out.
    int m_Replaced = 0;
};

PatchResult PatchRun::apply()
{
    // The extension is looked up under the first source's title, so the titles must be read first.
    const wchar_t* extension = readTitles() ? findExtension() : nullptr;
    if (!extension)
        return PatchResult::Failed;
    const std::wstring target = m_Title.fileName(extension);
    m_Log.print(L"Patching %s...\n", target.c_str());

    m_Image.largestSize = m_Patch.read<int32_t>();
    m_Image.table = m_Patch.readCounted();
    const auto directory = m_Image.readDirectory(target);
    // The sources are opened last, once the patch has proved readable up to its records.
    if (!m_Patch.ok() || !directory || !readSources(extension))
        return PatchResult::Failed;
    // Only the first source's stamp counts, and an equal one is already up to date: 7 against 7
    // stops here, 6 against 7 goes on. Nothing has been written at this point.
    if (m_Sources.front().fmgGetStamp() >= directory->stamp) {
        m_Log.print(L"...%s is already upto date!\n", target.c_str());
        return PatchResult::UpToDate;
    }
    if (!rebuild(target, *directory))
        return PatchResult::Failed;
    m_Log.print(L"Patch Successful! number of files changed=%d\n", m_Replaced);
    return PatchResult::Applied;
}

bool PatchRun::readTitles()
{
    m_Image.header = m_Patch.read<CatalogHeader>();
    if (!m_Image.header.hasMagic(kOneSourceMagic) && !m_Image.header.hasMagic(kTwoSourceMagic))
        return false;
    // One title or two, by the header's magic, always with the destination's title after them.
    m_SourceTitles.push_back(m_Patch.read<CatalogTitle>());
    if (m_Image.header.hasMagic(kTwoSourceMagic))
        m_SourceTitles.push_back(m_Patch.read<CatalogTitle>());
    m_Title = m_Patch.read<CatalogTitle>();
    // The titles are turned into file names in the current folder, so a single one that is not
    // bare fails the patch.
    return m_Title.isBare() && std::ranges::all_of(m_SourceTitles, &CatalogTitle::isBare);
}

/// The extension under which the first source is installed, which the destination gets too; null when it is missing.
const wchar_t* PatchRun::findExtension() const
{
    const Rebuild rebuild = m_SourceTitles.size() == 1 ? Rebuild::PatchFromOneSource : Rebuild::PatchFromTwoSources;
    for (const wchar_t* extension : installedExtensions(rebuild)) {
        if (pathFileExists(m_SourceTitles.front().fileName(extension).c_str()))
            return extension;
    }
    return nullptr;
}

bool PatchRun::readSources(const wchar_t* extension)
{
    m_Sources = std::vector<fmgCatalogClass>(m_SourceTitles.size());
    for (size_t i = 0; i < m_Sources.size(); ++i) {
        const std::wstring fileName = m_SourceTitles[i].fileName(extension);
        if (!m_Sources[i].fmgReadCatalog(fileName.c_str())) {
            m_Log.patLogError(L"unable to read source catalog %s!\n", (kCurrentFolder + fileName).c_str());
            return false;
        }
    }
    return true;
}

bool PatchRun::rebuild(const std::wstring& target, const fmgCatalogDirectory& directory)
{
    CatalogRebuilder rebuilder{target, directory};
    // The log names every file as it lies in the patch's folder.
    const std::wstring& tried = rebuilder.temporaryPath();
    // The rebuilder may have no temporary path to give; the log then shows the destination's title
    // with TMP instead.
    const std::wstring temporary =
        kCurrentFolder + (tried.empty() ? m_Title.fileName(L"TMP") : std::wstring{pathFindFileName(tried.c_str())});
    if (!rebuilder.ok()) {
        m_Log.patLogError(L"unable to open temp file %s!\n", temporary.c_str());
        return false;
    }
    if (!rebuilder.writeOpening(m_Image)) {
        m_Log.patLogError(L"unable to write temp file %s!\n", temporary.c_str());
        return false;
    }
    // Records carry no names: the first belongs to the first directory entry, and so on, which is
    // why shared entries need a record too.
    for (const fmgCatalogEntry& entry : directory.entries) {
        if (!applyRecord(rebuilder, entry))
            return false;
    }
    // The target may be one of the sources.
    m_Sources.clear();
    // Bytes left after the last record mean that patch and directory disagree. The check comes
    // before the commit, so the target is not replaced.
    if (!m_Patch.atEnd())
        return false;
    if (!rebuilder.commit()) {
        m_Log.patLogError(L"unable to replace %s!\n", (kCurrentFolder + target).c_str());
        return false;
    }
    return true;
}

bool PatchRun::applyRecord(CatalogRebuilder& rebuilder, const fmgCatalogEntry& entry)
{
    const auto code = m_Patch.read<PatchCode>();
    if (code != PatchCode::NoAction && code != PatchCode::Replace && code != PatchCode::Skip) {
        m_Log.patLogError(L"unknown patch code %d!\n", static_cast<int>(code));
        return false;
    }
    // Exactly the entries that share an earlier one's data have none in the patch.
    const bool isShared = entry.flags & kEntryShared;
    // Both ways are refused: a skip for an entry with its own data, which would leave it
    // unwritten, and data for an entry that shares another's.
    if ((code == PatchCode::Skip) != isShared)
        return refuse(entry);
    if (code == PatchCode::Skip)
        return true;

    if (code == PatchCode::NoAction)
        return takeFromSource(rebuilder, entry) && write(rebuilder, entry, kNoActionLabel);
    if (!takeFromPatch(rebuilder, entry) || !write(rebuilder, entry, kReplaceLabel))
        return false;
    // Reached only after the write has succeeded.
    ++m_Replaced;
    return true;
}

bool PatchRun::takeFromSource(CatalogRebuilder& rebuilder, const fmgCatalogEntry& entry)
{
    // The source number is in the record only when there are two sources, and it counts from 1.
    // With two, 0 and 3 are refused; with one, no byte is read and the number is 1.
    const size_t number = m_Sources.size() == 2 ? m_Patch.read<uint8_t>() : 1;
    const auto flag = m_Patch.read<uint8_t>();
    if (number < 1 || number > m_Sources.size() || flag != flagOf(entry))
        return refuse(entry);

    // The source's bytes go straight into the rebuilder's room for this entry, from which `write`
    // then takes them.
    const int32_t size =
        patReadEntry(m_Sources[number - 1], entry.name.c_str(), rebuilder.roomFor(entry), m_Log, kNoActionLabel);
    // The reason is in the log already.
    if (size == 0)
        return false;
    // An entry too large for the room comes back with its size but unread, and is caught here.
    if (size != entry.size)
        return refuse(entry);
    return true;
}

bool PatchRun::takeFromPatch(CatalogRebuilder& rebuilder, const fmgCatalogEntry& entry)
{
    const auto size = m_Patch.read<int32_t>();
    const auto method = m_Patch.read<PackMethod>();
    // Only the keyword method's records have room for the flag.
    const auto flag = method == PackMethod::Keywords ? m_Patch.read<uint8_t>() : flagOf(entry);
    // For the other methods the flag was taken from the entry itself, so only the size can differ.
    // Both are checked before any data is unpacked.
    if (size != entry.size || flag != flagOf(entry))
        return refuse(entry);

    // The packed data follows in the patch, so the reader is handed over to go on from here.
    const auto unpacked = rebuilder.unpack(entry, method, m_Patch);
    if (unpacked == CatalogRebuilder::Unpacked::ShortRead) {
        // Running out of data is logged as a read failure, while data that does not unpack is
        // logged as a changed entry.
        m_Log.patLogError(method == PackMethod::Stored ? L"%s failed to read %s\n"
                                                       : L"%s failed to read compressed %s\n",
                          kReplaceLabel, entry.name.c_str());
        return false;
    }
    if (unpacked == CatalogRebuilder::Unpacked::Damaged)
        return refuse(entry);
    return true;
}

bool PatchRun::write(CatalogRebuilder& rebuilder, const fmgCatalogEntry& entry, const wchar_t* label)
{
    if (rebuilder.write(entry))
        return true;
    m_Log.patLogError(L"%s, unable to write file %d bytes, %s\n", label, entry.size, entry.name.c_str());
    return false;
}

// Returning false lets a caller log and fail in one statement.
bool PatchRun::refuse(const fmgCatalogEntry& entry)
{
    m_Log.patLogError(L"changed %s\n", entry.name.c_str());
    return false;
}

} // namespace

PatchResult patApplyPatch(const wchar_t* patchPath, const wchar_t* logPath)
{
    UpdateLog log{logPath};
    log.print(L"Applying patch %s\n", patchPath);
    const PatchResult result = shielded(PatchResult::Failed, [&] {
        // The run opens the patch, the sources and the target by bare name, so the patch's folder
        // must be current before `PatchRun` is built and stay so until it is gone.
        const ScopedDirectory folder{folderOnDisk(patchPath).c_str()};
        return folder ? PatchRun{nameOnDisk(patchPath), log}.apply() : PatchResult::Failed;
    });
    // Being up to date is no failure: only `Failed` gets the closing failure line, while the
    // separator ends every run.
    if (result == PatchResult::Failed)
        log.patLogFailed();
    log.patLogSeparator();
    return result;
}

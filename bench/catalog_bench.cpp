#include "bench/measure.h"
#include "core/files/catalog.h"
#include "core/files/managed_file.h"
#include "core/services/binding.h"
#include "core/services/core_services.h"
#include "core/text/format.h"
#include "tests/support/files.h"

#include <array>

namespace {

constexpr int kFewEntries = 3'000;
constexpr int kManyEntries = 30'000;
constexpr int kEntriesPerFolder = 100;
constexpr size_t kEntrySize = 4096;
constexpr int kReads = 5'000;
constexpr int kRuns = 3;

std::wstring sourceName(int entry)
{
    return strFormat(L"F%03d\\E%05d.BIN", entry / kEntriesPerFolder, entry);
}

// All of one size and alike up to their last bytes, which is the worst case for finding equal files.
void writeSources()
{
    for (int entry = 0; entry < kManyEntries; ++entry) {
        const std::string number = std::to_string(entry);
        writeFile(sourceName(entry), std::string(kEntrySize - number.size(), '-') + number);
    }
}

double secondsToWriteAndOpen(const wchar_t* path, int entries)
{
    return bestSecondsFor(kRuns, [&] {
        fmgCatalogClass catalog;
        for (int entry = 0; entry < entries; ++entry)
            catalog.fmgAddCatalogFile((sourceName(entry) + L",1").c_str());
        require(catalog.fmgWriteCatalog(path, false, 1) && catalog.fmgReadCatalog(path) &&
                catalog.fmgGetEntryCount() == entries);
    });
}

double secondsToRead(const std::wstring& name, bool catalogsOnly)
{
    g_Binding.files->fmgSetCatalogsOnly(catalogsOnly);
    std::array<std::byte, kEntrySize> buffer;
    return bestSecondsFor(kRuns, [&] {
        for (int count = 0; count < kReads; ++count)
            require(ManagedFile{name.c_str()}.read(buffer) == buffer.size());
    });
}

} // namespace

int main()
{
    const ScratchFolder scratch;
    const ScopedCoreServices services;
    writeSources();

    const double few = secondsToWriteAndOpen(L"FEW.CAT", kFewEntries);
    const double many = secondsToWriteAndOpen(L"MANY.CAT", kManyEntries);
    report("catalogs: writing and opening 30,000 entries over 3,000", many / few, "x", Target::AtMost, 15);

    require(g_Binding.files->fmgOpenCatalog(L"FEW.CAT", kPriorityMovesForward));
    const std::wstring name = sourceName(kFewEntries / 2);
    const double loose = secondsToRead(name, false);
    const double inCatalog = secondsToRead(name, true);
    report("catalogs: speed-up of a 4 KB entry over the loose file", loose / inCatalog, "x", Target::AtLeast, 10);
}

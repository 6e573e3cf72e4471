#include "tools/updater/update_files.h"

#include "core/text/format.h"

#include <algorithm>

namespace {

/// Month, year and one letter more, without the blank: "Mar 2013b" gives "Mar2013b". A dash in place of the year's last
/// digit is followed by two characters instead, which stand one place further on.
std::wstring tokenOf(std::wstring_view version)
{
    const auto part = [&](size_t start, size_t length) {
        return std::wstring{version.substr(std::min(start, version.size()), length)};
    };
    return part(0, 3) + part(4, 4) + (part(7, 1) == L"-" ? part(9, 2) : part(8, 1));
}

bool isValidFileName(const PathBuffer& name)
{
    PathBuffer mended = name;
    return name.view() == pathMakeValidFileName(mended.data());
}

} // namespace

std::optional<UpdateFiles> updNameFiles(std::wstring_view installedVersion, std::wstring_view onlineVersion,
                                        const wchar_t* downloadFolder)
{
    const std::wstring name =
        strFormat(L"VTL_auto_update_%s_to_%s", tokenOf(installedVersion).c_str(), tokenOf(onlineVersion).c_str());
    const PathBuffer program{name + L".exe"};

    UpdateFiles files;
    strFormatTo(files.sizePath, L"files/dl/%s_SIZE.TXT", name.c_str());
    strFormatTo(files.serverPath, L"files/dl/%s", program.c_str());
    pathJoin(program, downloadFolder, files.downloadPath);

    // A path that was cut to fit names some other file, which would be overwritten.
    const bool fits = files.downloadPath.view().ends_with(program.view());
    return fits && isValidFileName(program) ? std::optional{files} : std::nullopt;
}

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

bool isControl(wchar_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

bool isHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c < 0xDC00;
}

bool isLowSurrogate(wchar_t c)
{
    return c >= 0xDC00 && c < 0xE000;
}

/// Whether the name can be the same file on the disk and on the server. Any letter can, since the platform sends it as
/// UTF-8. What cannot: a control character, one that a file name may not hold, "%", which would start an escape in the
/// server path, and half of a surrogate pair, which has no UTF-8 form.
bool isFileAndServerName(std::wstring_view name)
{
    constexpr std::wstring_view kReserved = L"\\/:*?\"<>|%";
    for (size_t index = 0; index < name.size(); ++index) {
        const wchar_t c = name[index];
        if (isHighSurrogate(c) && index + 1 < name.size() && isLowSurrogate(name[index + 1]))
            ++index;
        else if (isControl(c) || isHighSurrogate(c) || isLowSurrogate(c) || kReserved.find(c) != kReserved.npos)
            return false;
    }
    return true;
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
    return fits && isFileAndServerName(program.view()) ? std::optional{files} : std::nullopt;
}

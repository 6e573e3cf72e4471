#include "core/ini/ini_file.h"
#include "core/text/command_line.h"
#include "tools/catalog/compressed_catalog.h"
#include "tools/catalog/programs/dellmoor_dialog.h"
#include "tools/catalog/programs/tool_application.h"

#include <cstdlib>

namespace {

ExitCode compress(const wchar_t* iniPath, int32_t key)
{
    iniFileClass ini{iniPath};
    if (!ini.iniWasRead())
        return ExitCode::Failed;
    if (!ini.iniGetBool(L"Action", L"CompressFile"))
        return ExitCode::NoWork;

    PathBuffer catalog;
    PathBuffer compressed;
    ini.iniGetString(CDellmoorDlg::kName, L"SrcFilename", L"", catalog);
    ini.iniGetString(CDellmoorDlg::kName, L"DstFilename", L"", compressed);
    return exitCodeFor(cctCompressCatalog(catalog, compressed, key));
}

class CDellmoorApp : public CToolApp<CDellmoorDlg>
{
    ExitCode RunCommandLine() override
    {
        const cmdLineClass switches{m_CommandLine, L"-"};
        PathBuffer value;
        if (!switches.cmdGetValue(L"k", value))
            return ExitCode::NoWork;
        const int32_t key = _wtol(value);

        if (switches.cmdGetValue(L"c", value))
            return pathHasExtension(strTrim(value.data()), L"INI") ? compress(value, key) : ExitCode::NoWork;
        if (switches.cmdGetValue(L"d", value) && pathHasExtension(strTrim(value.data()), L"cct"))
            return exitCodeFor(cctExpandCatalog(value, key));
        return ExitCode::NoWork;
    }
};

CDellmoorApp g_Application;

} // namespace

#include "core/ini/ini_file.h"
#include "core/text/command_line.h"
#include "tools/catalog/patch_applier.h"
#include "tools/catalog/patch_creator.h"
#include "tools/catalog/programs/sarnwick_dialog.h"
#include "tools/catalog/programs/tool_application.h"
#include "tools/catalog/update_log.h"

namespace {

constexpr std::wstring_view kVersionLineStart = L"Updating to";

bool createPatch(const wchar_t* iniPath)
{
    iniFileClass ini{iniPath};
    const auto setting = [&](const wchar_t* key) {
        PathBuffer value;
        ini.iniGetString(CSarnwickDlg::kName, key, L"", value);
        return value;
    };
    const PathBuffer source = setting(L"SrcFilename");
    const PathBuffer secondSource = setting(L"SrcFilename2");
    const PathBuffer destination = setting(L"DstFilename");
    const PathBuffer patch = setting(L"PatchFilename");
    const PathBuffer diffList = setting(L"DiffFilename");
    return secondSource.empty() ? patCreatePatch(source, destination, patch, diffList)
                                : patCreatePatch2(source, secondSource, destination, patch, diffList);
}

class CSarnwickApp : public CToolApp<CSarnwickDlg>
{
    ExitCode RunCommandLine() override
    {
        if (strCompareN(m_CommandLine, kVersionLineStart.data(), kVersionLineStart.size(), Case::Ignore))
            return exitCodeFor(patLogVersion(L"Update.log", m_CommandLine));

        PathBuffer file;
        cmdLineClass{m_CommandLine}.cmdGetToken(0, file);
        if (pathHasExtension(file, L"pat"))
            return exitCodeFor(patApplyPatch(file, L"..\\Update.log") != PatchResult::Failed);
        if (pathHasExtension(file, L"INI"))
            return exitCodeFor(createPatch(file));
        return ExitCode::NoWork;
    }
};

CSarnwickApp g_Application;

} // namespace

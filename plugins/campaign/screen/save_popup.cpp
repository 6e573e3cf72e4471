#include "plugins/campaign/screen/save_popup.h"

#include "core/files/file_functions.h"
#include "core/text/format.h"
#include "plugins/campaign/pilots/current_pilot.h"
#include "plugins/campaign/pilots/pilot_folder.h"

#include <algorithm>

namespace {

constexpr wchar_t kExtension[] = L"SAV";

// What is left of a path's length beside the extension, and then beside a proposal's number.
using SaveName = FixedText<kPathLength - std::size(kExtension)>;
using BaseName = FixedText<SaveName::capacity() - std::size(L" 2147483647")>;

/// A bare file name, whatever was typed.
PathBuffer fileNameFor(const wchar_t* typed)
{
    SaveName name{typed};
    pathMakeValidFileName(name.data());
    // To `pathMakeValidFileName` a leading drive is valid.
    std::ranges::replace(TextBuffer{name}, L':', L'_');

    PathBuffer file;
    pathAppendExtension(name, kExtension, file);
    return mnuIsDeviceName(file) ? PathBuffer{strFormat(L"_%s", file.view())} : file;
}

// What is looked for is the file that accepting the proposal would write. Its name differs from the proposal when the
// pilot's has an accent, say.
MenuText proposeName(const BaseName& base)
{
    const ScopedDirectory inPilotData{mnuGetPilotFolder()};
    for (int number = 1;; ++number) {
        MenuText proposal;
        strFormatTo(proposal, L"%s %d", base.view(), number);
        if (!mnuIsFilePresent(fileNameFor(proposal)))
            return proposal;
    }
}

} // namespace

bool mnuRunCampaignSavePopup(const HeldEngine& engine)
{
    const PilotSummary pilot = PilotSummary::ofCurrentPilot();
    const StringTable table{*engine.texts, L"CampaignSavePopup.str"};
    const MenuText proposal =
        proposeName(BaseName{table.textWith(L"CAMPAIGN_SAVENAME_FORMAT", pilot.firstName).view()});

    MenuText answer;
    if (!engine.menu->mnuTextEntryPopup(table.text(L"TXT_MENU_CAMPAIGNSAVETITLE"), proposal, answer.data(),
                                        answer.capacity(), table.text(L"TXT_MENU_CAMP_FILENAME_INFO")))
        return false;
    engine.campaigns->cpeSetSavePath(fileNameFor(answer));
    engine.campaigns->cpeSaveCampaign();
    return true;
}

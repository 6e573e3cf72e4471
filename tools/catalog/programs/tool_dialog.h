#pragma once

#include "core/text/paths.h"
#include "tools/dialog/dialog.h"

#include <vector>

/// What the two tools' dialogs have in common: they remember folders and files in an INI file in the folder they were
/// started in. The file and its section have the tool's name. Needs the core services while it is shown.
class CToolDlg : public CDialog
{
protected:
    struct Setting
    {
        const wchar_t* key;
        PathBuffer* value;
        /// A folder defaults to the current one; a file to none.
        bool isFolder = false;
    };

    CToolDlg(const wchar_t* name, std::vector<Setting> settings);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM parameter, LPARAM control) override;
    BOOL DestroyWindow() override;

    // These start in `folder` and take the fields' texts first; a choice changes `file` and `folder`.
    void BrowseFor(const wchar_t* filter, PathBuffer& file, PathBuffer& folder);
    bool AskWhereToSave(const wchar_t* filter, const wchar_t* extension, PathBuffer& file, PathBuffer& folder);

private:
    template <typename Ask>
    bool choose(PathBuffer& file, PathBuffer& folder, Ask ask);

    const wchar_t* m_Name;
    std::vector<Setting> m_Settings;
    PathBuffer m_StartFolder;
};

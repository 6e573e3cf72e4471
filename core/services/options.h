/*
 * Owns the options file object and counts its holders. The count decides when a save may replace
 * the object; it does not keep the object alive.
 */
#pragma once

#include "core/ini/ini_file.h"
#include "core/services/interface_manager_interface.h"
#include "core/services/options_interface.h"

class optOptionsClass final : public optIOptionsClass
{
public:
    iniFileClass* optOpenFile(const wchar_t* path) override;
    void optReloadFile() override;
    int optGetFile(iniFileClass** file) override;
    int optReleaseFile(iniFileClass** file) override;
    int optSaveFile(iniFileClass** file) override;
    int optSetReadOnly(int readOnly) override;

    void optClearState();
    /// Unsaved changes are lost.
    void optShutdown();

private:
    // The new object adds defaults to the file unless m_ReadOnly is set.
    std::unique_ptr<iniFileClass> read(const wchar_t* path) const;
    /// False when nobody held the file.
    bool takeBack(iniFileClass** file);

    std::unique_ptr<iniFileClass> m_File;
    // Holds not yet given back; takeBack never lets it fall below 0.
    int32_t m_References = 0;
    bool m_ReadOnly = false;
};

void optRegister(intIInterfaceManagerClass& manager);
void optUnregister(intIInterfaceManagerClass& manager);

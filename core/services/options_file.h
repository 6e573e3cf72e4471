#pragma once

#include "core/ini/ini_file.h"
#include "core/services/interface_ref.h"
#include "core/services/options_interface.h"

/// Holds the player's options file, and gives it back unsaved at the end of the scope:
/// `if (const OptionsFile options{}) level = options->iniGetInt(L"GameplayOptions", L"Avionics");`
/// It is empty when the service is not registered or has no file open.
class OptionsFile
{
public:
    OptionsFile()
    {
        if (m_Service)
            m_Service->optGetFile(&m_File);
    }

    ~OptionsFile()
    {
        if (m_File)
            m_Service->optReleaseFile(&m_File);
    }

    OptionsFile(const OptionsFile&) = delete;
    OptionsFile& operator=(const OptionsFile&) = delete;

    /// Saves the file and gives it back, which leaves this holder empty. False when it was not saved.
    bool saveAndRelease() { return m_File && m_Service->optSaveFile(&m_File); }

    iniFileClass* get() const { return m_File; }
    iniFileClass* operator->() const { return m_File; }
    iniFileClass& operator*() const { return *m_File; }
    explicit operator bool() const { return m_File != nullptr; }

private:
    InterfaceRef<optIOptionsClass> m_Service = intAcquire<optIOptionsClass>();
    iniFileClass* m_File = nullptr;
};

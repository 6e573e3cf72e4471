/*
 * Lends one ini file object to several holders and counts them. A holder gets the pointer from
 * optGetFile and gives it back through optReleaseFile or optSaveFile, which share takeBack for the
 * count. The read-only setting is kept apart from the file object, so that read() can apply it to
 * each new one.
 */
#include "core/services/options.h"

#include "core/services/debug_output.h"

namespace {

optOptionsClass g_Options;

} // namespace

iniFileClass* optOptionsClass::optOpenFile(const wchar_t* path)
{
    // The path may be the old object's own, so that object goes last.
    m_File = read(path);
    return m_File.get();
}

void optOptionsClass::optReloadFile()
{
    if (m_File)
        m_File->iniReload();
}

// The count rises only when a pointer is handed out, so a caller that got 0 owes no release.
int optOptionsClass::optGetFile(iniFileClass** file)
{
    if (!m_File)
        return 0;
    *file = m_File.get();
    ++m_References;
    return 1;
}

int optOptionsClass::optReleaseFile(iniFileClass** file)
{
    takeBack(file);
    return m_References;
}

// The hold is given back first, even if the write then fails. With two holders, the first save
// leaves the count at 1, so the object stays for the other; the second brings it to 0 and swaps in
// a fresh one.
int optOptionsClass::optSaveFile(iniFileClass** file)
{
    if (!takeBack(file) || !m_File || !m_File->iniWrite())
        return 0;
    if (m_References == 0) {
        // A new object has all its room for changes again. But one that could not read the file is empty, and its next
        // save would wipe the player's options.
        if (auto fresh = read(m_File->iniGetPath()); fresh && fresh->iniWasRead())
            m_File = std::move(fresh);
    }
    return 1;
}

int optOptionsClass::optSetReadOnly(int readOnly)
{
    const bool was = std::exchange(m_ReadOnly, readOnly != 0);
    if (m_File && m_ReadOnly != was)
        m_File->iniSetWriteDefaults(!m_ReadOnly);
    return was;
}

void optOptionsClass::optClearState()
{
    m_File.reset();
    m_References = 0;
    m_ReadOnly = false;
}

void optOptionsClass::optShutdown()
{
    if (m_References > 0)
        dbgPrintError(L"Reference count for OptionIniFile is %d!", m_References);
    // The file is freed whatever the count says, so holders must be done with it by now.
    m_File.reset();
}

std::unique_ptr<iniFileClass> optOptionsClass::read(const wchar_t* path) const
{
    return std::make_unique<iniFileClass>(path, IniSettings{.writeDefaults = !m_ReadOnly});
}

// A pointer that does not match is reported but still uses up one hold.
bool optOptionsClass::takeBack(iniFileClass** file)
{
    const iniFileClass* given = file ? std::exchange(*file, nullptr) : nullptr;
    if (given != m_File.get())
        dbgPrintFailure(L"Invalid pOptionsIniFile!!");
    if (m_References <= 0) {
        dbgPrintWarning(L"Unable to release OptionIniFile, reference count already at 0!");
        return false;
    }
    --m_References;
    return true;
}

void optRegister(intIInterfaceManagerClass& manager)
{
    g_Options.optClearState();
    intRegister<optIOptionsClass>(manager, g_Options);
}

void optUnregister(intIInterfaceManagerClass& manager)
{
    g_Options.optShutdown();
    manager.intUnregisterInterface(optIOptionsClass::kCode);
}

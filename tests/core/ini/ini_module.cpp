#include "core/ini/ini_file.h"
#include "core/services/binding.h"

/// Changes another module's INI object in every way that takes a text, as a plug-in does before it is unloaded.
MODULE_EXPORT void changeIni(intIInterfaceManagerClass* manager, iniFileClass* ini)
{
    appBindModule(L"INI", manager);
    ini->iniSetString(L"Host", L"Name", L"changed");
    ini->iniSetString(L"New", L"Empty", L"");
    ini->iniSetBool(L"New", L"Flag", true);
    ini->iniSetHex(L"New", L"Mask", 1);
    ini->iniGetString(L"New", L"Default", L"fallback");
    const iniKeyRecord record{L"Record", IniValue::fromText(L"text")};
    ini->iniAddKeyRecord(L"New", &record);
    ini->iniRenameSection(L"Renamed", L"New");
    ini->iniDeleteKey(L"Host", L"Gone");
    appUnbindModule(L"INI");
}

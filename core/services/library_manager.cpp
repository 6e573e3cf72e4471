#include "core/services/library_manager.h"

#include "core/services/debug_output.h"
#include "core/services/interface_manager.h"

namespace {

dllLibraryManagerClass g_LibraryManager;

} // namespace

void dllLibraryManagerClass::dllSetDirectory(const wchar_t* folder)
{
    Lock lock{m_Lock};
    m_Folder = strIsEmpty(folder) ? kCurrentFolder : folder;
}

const wchar_t* dllLibraryManagerClass::dllGetDirectory()
{
    Lock lock{m_Lock};
    return m_Folder;
}

int dllLibraryManagerClass::dllLoadLibrary(const wchar_t* name)
{
    Lock lock{m_Lock};
    if (dllLibraryEntry* entry = find(name)) {
        // At 0 the library was only waiting to be unloaded, which must not happen under its new user.
        if (InterlockedIncrement(&entry->loads) == 1)
            g_InterfaceManager.intCancelUnload(entry->library.get());
        return 1;
    }

    PathBuffer path = m_Folder;
    pathAppendName(path, name);
    pathAddDefaultExtension(path, L"DLL", path);
    if (loadFirstTime(name, path))
        return 1;
    dbgPrintFailure(L"...unable to load DLL library %s!", path.c_str());
    return 0;
}

bool dllLibraryManagerClass::loadFirstTime(const wchar_t* name, const wchar_t* path)
{
    UniqueLibrary library{LoadLibraryW(path)};
    const HMODULE module = library.get();
    if (!module)
        return false;
    DisableThreadLibraryCalls(module);

    OwnedText copy{strDuplicate(name)};
    if (!copy) {
        dbgPrintFailure(L"...unable to allocate memory for DLL library %s!", name);
        return false;
    }
    if (!m_Libraries.lstAppend({.library = std::move(library), .name = std::move(copy), .loads = 1})) {
        dbgPrintFailure(L"...unable to append DLL library %s to the list!", name);
        return false;
    }
    if (auto* init = findExport<dllInitFunction>(module, "InitDLL"))
        init(module, &g_InterfaceManager);
    return true;
}

int dllLibraryManagerClass::dllFreeLibrary(const wchar_t* name)
{
    Lock lock{m_Lock};
    dllLibraryEntry* entry = find(name);
    if (entry && entry->loads > 1) {
        const LONG loadsLeft = InterlockedDecrement(&entry->loads);
        dbgPrintWarning(L"...DLL library %s still in use (%d).", name, loadsLeft);
        return 1;
    }
    if (entry && mayUnloadCurrent()) {
        unloadCurrent();
        return 1;
    }
    dbgPrintError(L"...unable to free DLL library %s.", name);
    return 0;
}

int dllLibraryManagerClass::dllFreeAllLibraries()
{
    Lock lock{m_Lock};
    for (m_Libraries.lstSeekIndex(0); m_Libraries.lstHasCursor();) {
        const wchar_t* name = m_Libraries.lstGetCurrent().name.get();
        if (mayUnloadCurrent()) {
            dbgPrintWarning(L"Freeing DLL library %s.", name);
            unloadCurrent();
            // Its exit may have freed any of the others.
            m_Libraries.lstSeekIndex(0);
        } else {
            dbgPrintError(L"...unable to free DLL library %s.", name);
            m_Libraries.lstSeekIndex(m_Libraries.lstGetCursorIndex() + 1);
        }
    }
    return 0;
}

void dllLibraryManagerClass::dllFreeDelayed(HMODULE module)
{
    Lock lock{m_Lock};
    const auto isWaiting = [&](const dllLibraryEntry& entry) {
        return entry.library.get() == module && entry.loads == 0;
    };
    // Asks again, since another of the module's interfaces may still be held.
    if (m_Libraries.lstFindIf(isWaiting) && mayUnloadCurrent()) {
        dbgPrint(L"Freeing Delayed DLL library %s...", m_Libraries.lstGetCurrent().name.get());
        unloadCurrent();
    }
}

void dllLibraryManagerClass::dllReset()
{
    Lock lock{m_Lock};
    m_Folder = kCurrentFolder;
    for (dllLibraryEntry& entry : m_Libraries)
        static_cast<void>(entry.library.release());
    m_Libraries.lstClear();
}

dllLibraryManagerClass::dllLibraryEntry* dllLibraryManagerClass::find(const wchar_t* name)
{
    const auto hasName = [&](const dllLibraryEntry& entry) { return strCompare(entry.name.get(), name, Case::Match); };
    return m_Libraries.lstFindIf(hasName) ? &m_Libraries.lstGetCurrent() : nullptr;
}

// Drops the loads of the library at the cursor. When it cannot go now, it goes with the last release of its interfaces.
bool dllLibraryManagerClass::mayUnloadCurrent()
{
    dllLibraryEntry& entry = m_Libraries.lstGetCurrent();
    InterlockedExchange(&entry.loads, 0);
    return g_InterfaceManager.intCanUnloadModule(entry.library.get(), dllFreeDelayedLibrary);
}

// The entry leaves the list first, because the module's exit may load and free other libraries.
void dllLibraryManagerClass::unloadCurrent()
{
    const dllLibraryEntry entry = m_Libraries.lstRemoveAtCursor();
    if (auto* exit = findExport<dllExitFunction>(entry.library.get(), "ExitDLL"))
        exit();
}

void dllFreeDelayedLibrary(HMODULE module)
{
    g_LibraryManager.dllFreeDelayed(module);
}

void dllRegister(intIInterfaceManagerClass& manager)
{
    g_LibraryManager.dllReset();
    dbgPrint(L"DLL Library Manager initialized...");
    intRegister<dllILibraryManagerClass>(manager, g_LibraryManager);
}

void dllUnregister(intIInterfaceManagerClass& manager)
{
    dbgPrint(L"DLL Library Manager deinitialized...");
    g_LibraryManager.dllFreeAllLibraries();
    g_LibraryManager.dllReset();
    manager.intUnregisterInterface(dllILibraryManagerClass::kCode);
}

/*
 * Loads module libraries and counts their loads by name. A first load appends an entry and calls
 * the module's init; the last free asks the interface manager whether anyone still holds the
 * module's interfaces. If not, the entry leaves the list, the exit runs and the library goes.
 * Otherwise the entry stays with a count of 0 until a release comes back through
 * `dllFreeDelayedLibrary`, or a new load takes it over. The helpers named `Current` act on the
 * list's cursor, which must be placed first.
 */
#include "core/services/library_manager.h"

#include "core/services/debug_output.h"
#include "core/services/interface_manager.h"

namespace {

dllLibraryManagerClass g_LibraryManager;

constexpr wchar_t kUnableToFree[] = L"...unable to free DLL library %s.";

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
    // Copied out because `library` is moved into the list before the handle is used for the last
    // time.
    const HMODULE module = library.get();
    if (!module)
        return false;
    // Spares the module the notices for threads that start and end.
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
    // The entry is already in the list, so an init that loads its own library by the same name
    // only raises the count.
    if (auto* init = findExport<dllInitFunction>(module, "InitDLL"))
        init(module, &g_InterfaceManager);
    return true;
}

int dllLibraryManagerClass::dllFreeLibrary(const wchar_t* name)
{
    Lock lock{m_Lock};
    dllLibraryEntry* entry = find(name);
    if (!entry) {
        dbgPrintError(kUnableToFree, name);
        return 0;
    }
    // With 3 loads, two frees leave 2 and then 1, and the third goes on to ask the interface
    // manager. A library already waiting at 0 also goes on and is asked about again.
    if (entry->loads > 1) {
        const LONG loadsLeft = InterlockedDecrement(&entry->loads);
        dbgPrintWarning(L"...DLL library %s still in use (%d).", name, loadsLeft);
        return 1;
    }
    if (endLoadsOfCurrent() == Unload::Deferred) {
        dbgPrintError(kUnableToFree, name);
        return 0;
    }
    unloadCurrent();
    return 1;
}

int dllLibraryManagerClass::dllFreeAllLibraries()
{
    Lock lock{m_Lock};
    // A deferred library is stepped over, while an unload starts again from the front and asks the
    // deferred ones once more. Each restart follows the removal of an entry, so the loop ends.
    for (m_Libraries.lstSeekIndex(0); m_Libraries.lstHasCursor();) {
        const wchar_t* name = m_Libraries.lstGetCurrent().name.get();
        const Unload unload = endLoadsOfCurrent();
        if (unload == Unload::Deferred) {
            dbgPrintError(kUnableToFree, name);
            m_Libraries.lstSeekIndex(m_Libraries.lstGetCursorIndex() + 1);
            continue;
        }
        dbgPrintWarning(L"Freeing DLL library %s.", name);
        unloadCurrent();
        // Its exit may have freed any of the others.
        m_Libraries.lstSeekIndex(0);
    }
    return 0;
}

void dllLibraryManagerClass::dllFreeDelayed(HMODULE module)
{
    Lock lock{m_Lock};
    // The count must be 0 as well, so a library that has been loaded again since is left alone.
    const auto isWaiting = [&](const dllLibraryEntry& entry) {
        return entry.library.get() == module && entry.loads == 0;
    };
    if (!m_Libraries.lstFindIf(isWaiting))
        return;
    // Its loads have ended already, but another of the module's interfaces may still be held, which defers it again.
    if (endLoadsOfCurrent() == Unload::Now) {
        dbgPrint(L"Freeing Delayed DLL library %s...", m_Libraries.lstGetCurrent().name.get());
        unloadCurrent();
    }
}

void dllLibraryManagerClass::dllReset()
{
    Lock lock{m_Lock};
    m_Folder = kCurrentFolder;
    // Giving up the handles first keeps `lstClear` from unloading the libraries along with their
    // entries.
    for (dllLibraryEntry& entry : m_Libraries)
        static_cast<void>(entry.library.release());
    m_Libraries.lstClear();
}

// Leaves the cursor on the match, where `endLoadsOfCurrent` and `unloadCurrent` pick it up.
dllLibraryManagerClass::dllLibraryEntry* dllLibraryManagerClass::find(const wchar_t* name)
{
    const auto hasName = [&](const dllLibraryEntry& entry) { return strCompare(entry.name.get(), name, Case::Match); };
    return m_Libraries.lstFindIf(hasName) ? &m_Libraries.lstGetCurrent() : nullptr;
}

// The interface manager answers and, when the answer is no, marks one of the module's interfaces, whose last release
// then unloads the library through `dllFreeDelayedLibrary`.
dllLibraryManagerClass::Unload dllLibraryManagerClass::endLoadsOfCurrent()
{
    dllLibraryEntry& entry = m_Libraries.lstGetCurrent();
    // Set before the question is asked, because 0 is how `dllFreeDelayed` recognises a waiting
    // library.
    InterlockedExchange(&entry.loads, 0);
    const bool unloadable = g_InterfaceManager.intCanUnloadModule(entry.library.get(), dllFreeDelayedLibrary);
    return unloadable ? Unload::Now : Unload::Deferred;
}

// The entry leaves the list first, because the module's exit may load and free other libraries.
void dllLibraryManagerClass::unloadCurrent()
{
    // This local now owns the library, so the module's code stays loaded until its exit has
    // returned.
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
    // Freed while this service is still registered; the reset then drops whatever is still held
    // without unloading it.
    g_LibraryManager.dllFreeAllLibraries();
    g_LibraryManager.dllReset();
    manager.intUnregisterInterface(dllILibraryManagerClass::kCode);
}

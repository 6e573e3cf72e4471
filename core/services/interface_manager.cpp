/*
 * Keeps the program's table of interfaces: a code, an object, the owning module and a count of
 * holders. One lock guards the table, and lookups go through `find`, which also places the list's
 * cursor. Getting and releasing move the count, and an unload that is refused marks an entry, so
 * that its last release hands the module to the unload callback.
 */
#include "core/services/interface_manager.h"

#include "core/services/debug_output.h"

intInterfaceManagerClass g_InterfaceManager;

int intInterfaceManagerClass::intRegisterInterface(const wchar_t* code, void* object, HMODULE owner)
{
    Lock lock{m_Lock};
    if (find(code)) {
        dbgPrintError(L"Interface %s already registered.", code);
        return 0;
    }
    OwnedText copy{strDuplicate(code)};
    if (!copy || !m_Entries.lstAppend({.code = std::move(copy), .object = object, .owner = owner})) {
        dbgPrintFailure(L"Unable to register Interface %s!", code);
        return 0;
    }
    return 1;
}

int intInterfaceManagerClass::intUnregisterInterface(const wchar_t* code)
{
    Lock lock{m_Lock};
    const intInterfaceEntry* entry = find(code);
    if (!entry) {
        dbgPrintError(L"Unable to unregister Interface %s.", code);
        return 0;
    }
    if (entry->references != 0)
        dbgPrintError(L"Register count for Interface %s is non-zero (%d)!", code, entry->references);
    // Removes the entry at which `find` left the cursor, so nothing may move the cursor in
    // between.
    m_Entries.lstRemoveAtCursor();
    dbgPrintWarning(L"Interface %s successfully unregistered.", code);
    return 1;
}

int intInterfaceManagerClass::intGetInterface(const wchar_t* code, void** object)
{
    Lock lock{m_Lock};
    intInterfaceEntry* entry = find(code);
    if (!entry || entry->unloadPending) {
        dbgPrintError(L"Unable to get Interface %s!", code);
        return 0;
    }
    InterlockedIncrement(&entry->references);
    *object = entry->object;
    return 1;
}

int intInterfaceManagerClass::intReleaseInterface(const wchar_t* code, void** object)
{
    // The unload callback below runs with this lock held and comes back into this class on the
    // same thread, so the lock has to be re-entrant.
    Lock lock{m_Lock};
    // A pointer that is already null never lowers the count, so a second release through it has no
    // effect.
    if (!*object)
        return 0;
    intInterfaceEntry* entry = find(code);
    if (!entry) {
        dbgPrintFailure(L"Unable to release Interface %s!", code);
        return 0;
    }
    *object = nullptr;
    // The callback comes last, because the module's exit unregisters this entry.
    if (InterlockedDecrement(&entry->references) == 0 && entry->unloadPending && m_UnloadCallback)
        m_UnloadCallback(entry->owner);
    return 1;
}

int intInterfaceManagerClass::intCanUnloadModule(HMODULE module, intUnloadCallback* callback)
{
    Lock lock{m_Lock};
    // Stops at the first held entry and marks only that one. With A held twice and B once, A is
    // marked; when A drops to 0 the callback asks again, and then B is marked.
    for (intInterfaceEntry& entry : m_Entries) {
        if (module && entry.owner == module && entry.references > 0) {
            entry.unloadPending = true;
            // There is one callback for the whole manager, so the latest one passed serves all
            // waiting modules.
            m_UnloadCallback = callback;
            return 0;
        }
    }
    return 1;
}

void intInterfaceManagerClass::intCancelUnload(HMODULE module)
{
    Lock lock{m_Lock};
    for (intInterfaceEntry& entry : m_Entries) {
        if (entry.owner == module)
            entry.unloadPending = false;
    }
}

int intInterfaceManagerClass::intGetReferenceCount(const wchar_t* code)
{
    Lock lock{m_Lock};
    const intInterfaceEntry* entry = find(code);
    return entry ? entry->references : -1;
}

void intInterfaceManagerClass::intRemoveAll()
{
    Lock lock{m_Lock};
    for (const intInterfaceEntry& entry : m_Entries) {
        if (entry.references > 0)
            dbgPrintError(L"...Interface %s has reference count of %d.", entry.code.get(), entry.references);
    }
    m_Entries.lstClear();
}

// Moves the list's cursor to the match, which `intUnregisterInterface` relies on. An empty code
// matches nothing.
intInterfaceManagerClass::intInterfaceEntry* intInterfaceManagerClass::find(const wchar_t* code)
{
    const auto hasCode = [&](const intInterfaceEntry& entry) {
        return strCompare(entry.code.get(), code, Case::Match);
    };
    return !strIsEmpty(code) && m_Entries.lstFindIf(hasCode) ? &m_Entries.lstGetCurrent() : nullptr;
}

intIInterfaceManagerClass* intStartInterfaceManager()
{
    g_InterfaceManager.intRemoveAll();
    dbgPrint(L"Interface Manager initialized...");
    return &g_InterfaceManager;
}

void intStopInterfaceManager()
{
    g_InterfaceManager.intRemoveAll();
    dbgPrint(L"Interface Manager deinitialized...");
}

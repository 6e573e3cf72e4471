#pragma once

/// The reserved operations keep their slots for the modules that were built against them, and do nothing.
class dbgIDebugClass
{
public:
    static constexpr const wchar_t* kCode = L"DBG";

    virtual void dbgReserved0() = 0;
    virtual void dbgReserved1(int, int, int, int) = 0;
    virtual void dbgReserved2(int, int, int) = 0;
    virtual void dbgSetOutputLevel(int level) = 0;
    virtual void dbgReserved4(int) = 0;

protected:
    ~dbgIDebugClass() = default;
};

// This module's own pointer to the service, in its binding.
void dbgBind(dbgIDebugClass* debug);
void dbgUnbind();
int dbgGetInterface();
int dbgReleaseInterface();
void dbgSetModuleLevel(int level);

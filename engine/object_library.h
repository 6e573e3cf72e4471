#pragma once

#include "engine/object.h"

#include <cstdint>

/// A plug-in's factory for its object type, called by the object manager on its own thread.
class objIObjectDLLClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Library;

    /// Makes this the library that its objects answer for `ObjectInterface::Library`.
    virtual void objActivateDLL() = 0;
    virtual void objDeactivateDLL() = 0;

    /// Called at the start of a flight; nonzero when the library has all it needs. `objExitDLL` follows at the end.
    virtual int objInitDLL() = 0;
    virtual void objExitDLL() = 0;
    virtual void objDLLReservedA(int argument) = 0;

    /// A new object around `host`, or null. It goes back to `objDestroyObject`.
    virtual objIObjectClass* objCreateObject(objIObjectClass* host) = 0;

    /// Releases the object, clears the caller's pointer and answers what `objRelease` did.
    virtual uintptr_t objDestroyObject(objIObjectClass** object) = 0;
    virtual void objDLLReservedB() = 0;
    virtual void objDLLReservedC() = 0;
    virtual void objDLLReservedD() = 0;
    virtual int objDLLReservedE() = 0;

protected:
    ~objIObjectDLLClass() = default;
};

/*
 * Answers the basic interface query and releases an object by detaching, then deleting it.
 */
#include "plugins/missile/simple_object.h"

int SimpleObjectClass::objGetInterface(ObjectInterface type, void** out)
{
    *out = type == ObjectInterface::SimpleObject ? this : nullptr;
    return *out != nullptr;
}

uintptr_t SimpleObjectClass::objRelease()
{
    // Taken first, because `this` is invalid after objDeleteThis.
    const auto address = reinterpret_cast<uintptr_t>(static_cast<objIObjectClass*>(this));
    objDetach();
    objDeleteThis(kDeleteFreesObject);
    return address;
}

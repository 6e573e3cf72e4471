#pragma once

#include "engine/deleting_destructor.h"

#include <cstdint>
#include <memory>

inline constexpr int kNoObject = -1;

/// What `objGetInterface` can be asked for. Each interface class names its own value as `kType`.
enum class ObjectInterface : int32_t
{
    Object = 0,
    Library = 1,      ///< the object library that made the object
    SimpleObject = 2, ///< an object library's own base class; only that library knows its type
    Info = 3,
    Core = 4,
    Mount = 5,
    Motion = 6,
    Collision = 8,
    Damage = 9,
    Navigation = 10,
    Detect = 12,
    Control = 16,
};

/// Anything in the world: aircraft, ground objects, weapons.
class objIObjectClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Object;

    /// 1 and a pointer to exactly the interface class of that type, or 0 and null. It lives as long as the object.
    virtual int objGetInterface(ObjectInterface type, void** out) = 0;
    virtual void objSetId(int id) = 0;
    virtual int objGetId() = 0;

    /// Prepares the object around `host`, the engine's object that it wraps; that may be null.
    virtual void objInitialize(objIObjectClass* host) = 0;

    /// Detaches and deletes the object, and answers the address it had.
    virtual uintptr_t objRelease() = 0;
    virtual int objIsActive() = 0;
    virtual void objSetActive(int active) = 0;

    /// The bits are those that the object manager's `objGetFlagMask` hands out.
    virtual uint32_t objGetFlags() = 0;
    virtual void objSetFlags(uint32_t flags) = 0;

    /// Called once a frame with the frame time in seconds.
    virtual void objUpdate(float dt) = 0;
    virtual void objReservedA(int argument) = 0;
    virtual void objReservedB() = 0;
    virtual void objReservedC() = 0;
    virtual int objIsInactive() = 0;

    /// Answers whether the object is active afterwards.
    virtual int objSetInactive(int inactive) = 0;

    /// The deleting destructor: with `kDeleteFreesObject` the object is freed as well. An object from an object
    /// library goes back to its `objDestroyObject` instead.
    virtual void* objDeleteThis(unsigned flags) = 0;

    /// The host stays the engine's: the wrapper never releases it.
    virtual void objAttach(objIObjectClass* host) = 0;
    virtual void objDetach() = 0;

protected:
    ~objIObjectClass() = default;
};

/// An object that its module made with `new` and ends through `objDeleteThis`.
template <typename Object = objIObjectClass>
using objUniqueObject = std::unique_ptr<Object, SlotDeleter<&objIObjectClass::objDeleteThis>>;

/// How every further interface of an object begins, so that each leads to all the others.
class objIObjectPartClass
{
public:
    /// Answers as the object's own `objGetInterface`.
    virtual int objGetInterface(ObjectInterface type, void** out) = 0;

protected:
    ~objIObjectPartClass() = default;
};

/// The object's interface of that class; null when it has none or there is no object.
template <typename Interface>
Interface* objQueryInterface(objIObjectClass* object)
{
    void* found = nullptr;
    return object && object->objGetInterface(Interface::kType, &found) ? static_cast<Interface*>(found) : nullptr;
}

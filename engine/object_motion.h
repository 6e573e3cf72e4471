#pragma once

#include "engine/object.h"
#include "engine/vector.h"

/// Where an object is and how it lies.
class objIObjectCoreClass : public objIObjectPartClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Core;

    virtual void objGetPosition(WorldPosition* position) = 0;

    /// Metres per second in world axes.
    virtual void objGetVelocity(Vector3* velocity) = 0;
    virtual void objGetOrientation(Matrix3* orientation) = 0;

    /// Like C to F, a value of the engine's own, which a wrapper only passes through.
    virtual void objGetCoreValueA(void* out) = 0;

    /// The orientation as angles.
    virtual void objGetCoreValueB(Attitude* attitude) = 0;
    virtual void objGetCoreValueC(void* out) = 0;
    virtual void objGetCoreValueD(void* out) = 0;
    virtual void objGetCoreValueE(void* out) = 0;
    virtual void objGetCoreValueF(void* out) = 0;

protected:
    ~objIObjectCoreClass() = default;
};

/// How an aircraft manoeuvres.
class objIObjectMotionClass : public objIObjectPartClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Motion;

    /// The acceleration in body axes, metres per second squared.
    virtual void objGetMotionVector(Vector3* motion) = 0;

    /// Radians per second about the body axes.
    virtual void objGetAngularRates(Vector3* rates) = 0;

protected:
    ~objIObjectMotionClass() = default;
};

/// Where a weapon or pod hangs on its aircraft.
class objIObjectMountClass : public objIObjectPartClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Mount;

    /// Metres from the aircraft's origin, in the aircraft's axes.
    virtual void objGetMountOffset(Vector3* offset) = 0;

protected:
    ~objIObjectMountClass() = default;
};

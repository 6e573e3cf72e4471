#pragma once

#include "engine/object.h"
#include "engine/vector.h"

/// How an object is hurt. The arguments are the fields of the world manager's `wldDamageMessage`.
class objIObjectDamageClass : public objIObjectPartClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Damage;

    virtual int objDamageReservedA() = 0;

    /// Marks the object damaged unless `cause` is null.
    virtual void objSetDamaged(const void* cause) = 0;

    /// Takes the object out of the world; it stays allocated until it is released.
    virtual void objDestroy() = 0;
    virtual void objApplyPointDamage(const WorldPosition& position, const WorldPosition& endPosition, float amount,
                                     int damageValue, int sourceId) = 0;
    virtual void objApplyBlastDamage(const WorldPosition& position, float amount, float blastRadius, int damageValue,
                                     int sourceId, int blastKind, int seventh, int eighth) = 0;
    virtual void objApplyBlastDamage(const WorldPosition& position, float amount, float blastRadius, int damageValue,
                                     int sourceId, int blastKind) = 0;
    virtual int objDamageReservedB() = 0;
    virtual void objDamageReservedC(int argument) = 0;
    virtual int objDamageReservedD() = 0;

protected:
    ~objIObjectDamageClass() = default;
};

/// Hit tests against an object's body. `extra` grows the body by that many metres.
class objIObjectCollisionClass : public objIObjectPartClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Collision;

    virtual int objCollisionReservedA() = 0;

    /// Of the bounding sphere, metres.
    virtual float objGetCollisionRadius() = 0;
    virtual int objIsPointNear(const WorldPosition& point, float extra) = 0;
    virtual int objIsPointInside(const WorldPosition& point) = 0;

    /// 1 with `hit` written, or 0.
    virtual int objGetSegmentHit(const WorldPosition& from, const WorldPosition& to, WorldPosition* hit) = 0;
    virtual int objIsSegmentNear(const WorldPosition& from, const WorldPosition& to, float extra) = 0;
    virtual int objIsSegmentHitting(const WorldPosition& from, const WorldPosition& to) = 0;
    virtual int objCollisionReservedB(int first, int second, int third) = 0;
    virtual void objCollisionReservedC(int argument) = 0;
    virtual void objCollisionReservedD() = 0;
    virtual int objCollisionReservedE() = 0;
    virtual float objCollisionReservedF() = 0;

protected:
    ~objIObjectCollisionClass() = default;
};

/// What an engine object offers to the object that wraps it.
class objIObjectControlClass : public objIObjectPartClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Control;

    /// Ends the object's life; the caller must forget it.
    virtual void objEndObject() = 0;

protected:
    ~objIObjectControlClass() = default;
};

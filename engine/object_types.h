#pragma once

#include "engine/object_records.h"

// The type data that the object manager's `objGetTypeList` hands out. It owns these objects and the texts and records
// they answer; nobody releases them. Type indexes count from 0, and one that is out of range gives null or 0.

inline constexpr int kNoObjectType = -1;

class objIAircraftListClass
{
public:
    static constexpr const wchar_t* kTypeClass = L"AircraftObject";

    virtual int objGetCount() = 0;

    /// The name shown to the player.
    virtual const wchar_t* objGetDisplayName(int index) = 0;

    /// The name that files know the type by.
    virtual const wchar_t* objGetTypeName(int index) = 0;

    /// The index of the type with that type name, or `kNoObjectType`.
    virtual int objFindType(const wchar_t* typeName) = 0;
    virtual const AircraftRecord* objGetTypeRecord(int index) = 0;
    virtual int objIsFlyable(int index) = 0;

    /// Nonzero when that service flies the type; a year of 0 means at any time.
    virtual int objHasService(int index, int serviceId, int year = 0) = 0;

    /// The name of the type's loadout file; empty when it has none.
    virtual const wchar_t* objGetLoadoutIni(int index) = 0;

protected:
    ~objIAircraftListClass() = default;
};

class objIGroundObjectListClass
{
public:
    static constexpr const wchar_t* kTypeClass = L"GroundObject";

    virtual int objGetCount() = 0;

    /// The name shown to the player.
    virtual const wchar_t* objGetDisplayName(int index) = 0;

    /// The name that files know the type by.
    virtual const wchar_t* objGetTypeName(int index) = 0;
    virtual const GroundObjectRecord* objGetTypeRecord(int index) = 0;

protected:
    ~objIGroundObjectListClass() = default;
};

class objIBulletDataClass
{
public:
    static constexpr const wchar_t* kTypeClass = L"BulletObject";

    /// The drag law of all bullets. It is negative, since velocity times the factor is added to the velocity.
    virtual float objGetDragFactor(float machSquared) = 0;

protected:
    ~objIBulletDataClass() = default;
};

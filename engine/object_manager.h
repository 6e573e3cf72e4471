#pragma once

#include "engine/layout.h"
#include "engine/object.h"

#include <cstddef>
#include <cstdint>

// Names for `objGetGroupId`.
inline constexpr const wchar_t* kAircraftGroupName = L"AircraftGroup";
inline constexpr const wchar_t* kGroundObjectGroupName = L"GroundObjectGroup";

// Names for `objGetFlagMask`.
inline constexpr const wchar_t* kObjectFlagAir = L"AIR";
inline constexpr const wchar_t* kObjectFlagGround = L"GROUND";
inline constexpr const wchar_t* kObjectFlagMissile = L"MISSILE";
inline constexpr const wchar_t* kObjectFlagDetected = L"DETECTED";
inline constexpr const wchar_t* kObjectFlagIdentified = L"IDENTIFIED";
inline constexpr const wchar_t* kObjectFlagAwake = L"AWAKE";
inline constexpr const wchar_t* kObjectFlagAsleep = L"ASLEEP";
inline constexpr const wchar_t* kObjectFlagLead = L"LEAD";
inline constexpr const wchar_t* kObjectFlagFormation = L"FORMATION";
inline constexpr const wchar_t* kObjectFlagNetObject = L"NETOBJECT";
inline constexpr const wchar_t* kObjectFlagRemoteObject = L"REMOTEOBJECT";
inline constexpr const wchar_t* kObjectFlagTargetable = L"TARGETABLE";
inline constexpr const wchar_t* kObjectFlagPlayerLaunched = L"PLAYERLAUNCHED";
inline constexpr const wchar_t* kObjectFlagPlayerTarget = L"PLAYERTARGET";
inline constexpr const wchar_t* kObjectFlagPlayerObject = L"PLAYEROBJECT";
inline constexpr const wchar_t* kObjectFlagNotRendered = L"NOT_RENDERED";
inline constexpr const wchar_t* kObjectFlagWeaponInFlight = L"WEAPON_IN_FLIGHT";
inline constexpr const wchar_t* kObjectFlagFriendly = L"FRIENDLY";
inline constexpr const wchar_t* kObjectFlagEnemy = L"ENEMY";

/// Answers 0 to go on. `context` is the engine's and means nothing to the callback.
using objQueryCallback = int (*)(objIObjectClass* object, void* context);

enum class ObjectQueryKind : int32_t
{
    Group = 0
};

/// Zeroed before it is filled.
struct objObjectQuery
{
    ObjectQueryKind kind;
    int32_t groupId;
    uint32_t requiredFlags; ///< an object must have all of them
    std::byte reserved12[56];
    objQueryCallback callback;
    std::byte reserved72[8];
};
ENGINE_OFFSET(objObjectQuery, groupId, 4);
ENGINE_OFFSET(objObjectQuery, requiredFlags, 8);
ENGINE_OFFSET_32(objObjectQuery, callback, 68);
static_assert(!kPointersAre32Bit || sizeof(objObjectQuery) == 80);

class objIObjectManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"OBJ";

    /// Reads the object list; `objSetDirectories` comes first.
    virtual int objInitialize(const wchar_t* objectListPath) = 0;
    virtual void objShutdown() = 0;
    virtual void objSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder) = 0;

    /// -1 for an unknown name.
    virtual int objGetGroupId(const wchar_t* name) = 0;

    /// The name is the `kTypeClass` of a type-data class; -1 for an unknown one.
    virtual int objGetTypeClassId(const wchar_t* name) = 0;

    /// 1 and a pointer to exactly the type-data class of that id, or 0.
    virtual int objGetTypeList(int typeClassId, void** list) = 0;

    /// The flag's bit in `objGetFlags`; 0 for an unknown name.
    virtual uint32_t objGetFlagMask(const wchar_t* name) = 0;

    /// Null when no object has the id. The engine keeps the object.
    virtual objIObjectClass* objGetObject(int id) = 0;

    /// `objGetInterface` of the object with that id; 0 also when there is no such object.
    virtual int objGetObjectInterface(int id, ObjectInterface type, void** out) = 0;

    /// Runs `queryCount` queries from index `firstQuery` on, calling back once for each object that matches.
    virtual void objEnumerateObjects(int firstQuery, int queryCount, const objObjectQuery* queries) = 0;

protected:
    ~objIObjectManagerClass() = default;
};

/// That interface of the object with the id, or null.
template <typename Interface>
Interface* objQueryInterface(objIObjectManagerClass& objects, int id)
{
    void* found = nullptr;
    return objects.objGetObjectInterface(id, Interface::kType, &found) ? static_cast<Interface*>(found) : nullptr;
}

/// The type data of that class (see object_types.h), or null.
template <typename List>
List* objQueryTypeList(objIObjectManagerClass& objects)
{
    void* found = nullptr;
    const int typeClassId = objects.objGetTypeClassId(List::kTypeClass);
    return objects.objGetTypeList(typeClassId, &found) ? static_cast<List*>(found) : nullptr;
}

/// Calls back for each object of the group that has all the required flags.
inline void objEnumerateGroup(objIObjectManagerClass& objects, int groupId, uint32_t requiredFlags,
                              objQueryCallback callback)
{
    objObjectQuery query{};
    query.groupId = groupId;
    query.requiredFlags = requiredFlags;
    query.callback = callback;
    objects.objEnumerateObjects(0, 1, &query);
}

/*
 * Keeps the list of world objects and answers the engine's lookups by id, name, group and flag. An
 * object's id is its place in `m_Entries` plus `kFirstId`, so entries are nulled on removal and
 * never erased. Objects made here are owned through `m_Owned` and then listed by the same `add`
 * that takes objects from elsewhere. Updates and enumeration walk the list in the order of listing
 * and skip the nulled entries.
 */
#include "standin/world/object_manager.h"

#include "plugins/support/geometry/angles.h"
#include "standin/journal.h"

namespace standin {

namespace {

// The values are the ids exchanged with the engine. They start at 0, so -1 is free to mean an
// unknown name.
enum class TypeClass
{
    Aircraft,
    GroundObject,
    Bullet
};

template <typename Value>
struct Named
{
    const wchar_t* name;
    Value value;
};

// Weapons have no row, so their group is reached by its number and not by a name.
constexpr Named<Group> kGroups[] = {
    {kAircraftGroupName, Group::Aircraft},
    {kGroundObjectGroupName, Group::GroundObjects},
};

constexpr Named<TypeClass> kTypeClasses[] = {
    {objIAircraftListClass::kTypeClass, TypeClass::Aircraft},
    {objIGroundObjectListClass::kTypeClass, TypeClass::GroundObject},
    {objIBulletDataClass::kTypeClass, TypeClass::Bullet},
};

// A flag without a row here is answered as mask 0, which as a required mask would let every object
// of the group through.
constexpr Named<ObjectFlag> kFlags[] = {
    {kObjectFlagAir, ObjectFlag::Air},
    {kObjectFlagGround, ObjectFlag::Ground},
    {kObjectFlagMissile, ObjectFlag::Missile},
    {kObjectFlagDetected, ObjectFlag::Detected},
    {kObjectFlagIdentified, ObjectFlag::Identified},
    {kObjectFlagAwake, ObjectFlag::Awake},
    {kObjectFlagAsleep, ObjectFlag::Asleep},
    {kObjectFlagLead, ObjectFlag::Lead},
    {kObjectFlagFormation, ObjectFlag::Formation},
    {kObjectFlagNetObject, ObjectFlag::NetObject},
    {kObjectFlagRemoteObject, ObjectFlag::RemoteObject},
    {kObjectFlagTargetable, ObjectFlag::Targetable},
    {kObjectFlagPlayerLaunched, ObjectFlag::PlayerLaunched},
    {kObjectFlagPlayerTarget, ObjectFlag::PlayerTarget},
    {kObjectFlagPlayerObject, ObjectFlag::PlayerObject},
    {kObjectFlagNotRendered, ObjectFlag::NotRendered},
    {kObjectFlagWeaponInFlight, ObjectFlag::WeaponInFlight},
    {kObjectFlagFriendly, ObjectFlag::Friendly},
    {kObjectFlagEnemy, ObjectFlag::Enemy},
};

// Ignores case and takes the first matching row; `unknown` is returned when none matches.
template <typename Value, size_t Count>
int lookUp(const Named<Value> (&table)[Count], const wchar_t* name, int unknown)
{
    for (const Named<Value>& row : table) {
        if (strCompare(row.name, name, Case::Ignore))
            return static_cast<int>(row.value);
    }
    return unknown;
}

} // namespace

Object& ObjectManager::addAircraft(const WorldPosition& position, const Vector3& velocity)
{
    Object& object = make(Group::Aircraft, {ObjectFlag::Air, ObjectFlag::Targetable}, position, velocity);
    object.record.emplace<AircraftRecord>();
    return object;
}

Object& ObjectManager::addGroundObject(const WorldPosition& position, GroundCategory category)
{
    Object& object = make(Group::GroundObjects, {ObjectFlag::Ground, ObjectFlag::Targetable}, position, {});
    // `emplace` returns the new record, so the category is set on the zeroed record in place.
    object.record.emplace<GroundObjectRecord>().category = category;
    return object;
}

Object& ObjectManager::addWeapon(const WorldPosition& position, const Vector3& velocity)
{
    // Starts with no flags, so an enumeration that requires any flag passes it over until the
    // caller sets some.
    Object& object = make(Group::Weapons, {}, position, velocity);
    object.record.emplace<WeaponRecord>();
    return object;
}

Object& ObjectManager::make(Group group, ObjectFlags flags, const WorldPosition& position, const Vector3& velocity)
{
    objUniqueObject<Object> owned{new Object};
    // Taken before the move below, after which `owned` no longer holds the object.
    Object& object = *owned;
    m_Owned.push_back(std::move(owned));
    object.flags = flags;
    object.position = position;
    object.velocity = velocity;
    // The nose points along the velocity from the start; later changes of velocity do not turn it.
    const geoDirection nose = geoDirectionAngles(velocity);
    object.attitude = {.pitch = nose.elevation, .heading = nose.azimuth, .roll = 0};
    add(object, group);
    return object;
}

int ObjectManager::add(objIObjectClass& object, Group group)
{
    // Must be computed before the entry is appended: the first object gets 1000, the second 1001.
    const int id = kFirstId + static_cast<int>(m_Entries.size());
    m_Entries.push_back({&object, group});
    object.objSetId(id);
    return id;
}

void ObjectManager::remove(int id)
{
    // Only unlists the object, which is not destroyed here even if the manager owns it. `at`
    // throws for an id that was never given out.
    m_Entries.at(id - kFirstId).object = nullptr;
}

void ObjectManager::removeAll()
{
    // The entries are cleared before the objects are destroyed, so none is left pointing at a dead
    // object. The list keeps its length, so later ids carry on after the old ones.
    for (Entry& entry : m_Entries)
        entry.object = nullptr;
    m_Owned.clear();
}

void ObjectManager::update(float dt)
{
    for (const Entry& entry : m_Entries) {
        if (entry.object)
            entry.object->objUpdate(dt);
    }
}

int ObjectManager::objInitialize(const wchar_t* objectListPath)
{
    journal(L"objInitialize %s", objectListPath);
    return 1;
}

void ObjectManager::objShutdown()
{
    journal(L"objShutdown");
}

void ObjectManager::objSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder)
{
    journal(L"objSetDirectories %s|%s", installFolder, modsFolder);
}

int ObjectManager::objGetGroupId(const wchar_t* name)
{
    return lookUp(kGroups, name, -1);
}

int ObjectManager::objGetTypeClassId(const wchar_t* name)
{
    return lookUp(kTypeClasses, name, -1);
}

int ObjectManager::objGetTypeList(int typeClassId, void** list)
{
    // An id that matches no case, such as the -1 of an unknown name, returns 0 and leaves `*list`
    // alone.
    switch (static_cast<TypeClass>(typeClassId)) {
    case TypeClass::Aircraft:
        *list = static_cast<objIAircraftListClass*>(&aircraftTypes);
        return 1;
    case TypeClass::GroundObject:
        *list = static_cast<objIGroundObjectListClass*>(&groundObjectTypes);
        return 1;
    case TypeClass::Bullet:
        *list = static_cast<objIBulletDataClass*>(&bullets);
        return 1;
    }
    return 0;
}

uint32_t ObjectManager::objGetFlagMask(const wchar_t* name)
{
    return lookUp(kFlags, name, 0);
}

objIObjectClass* ObjectManager::objGetObject(int id)
{
    // Widened to 64 bits so that subtracting from a very low id cannot overflow. Unknown and
    // removed ids both give null.
    const Entry* entry = itemAt(m_Entries, int64_t{id} - kFirstId);
    return entry ? entry->object : nullptr;
}

int ObjectManager::objGetObjectInterface(int id, ObjectInterface type, void** out)
{
    *out = nullptr;
    objIObjectClass* object = objGetObject(id);
    return object && object->objGetInterface(type, out);
}

void ObjectManager::objEnumerateObjects(int firstQuery, int queryCount, const objObjectQuery* queries)
{
    // Starts at `firstQuery` and covers `queryCount` queries, each with its own pass over the
    // list.
    for (const objObjectQuery& query : std::span{queries + firstQuery, static_cast<size_t>(queryCount)}) {
        for (const auto& [object, group] : m_Entries) {
            // All required bits must be present: a mask of 2049 accepts flags 2057 but not 1. The
            // callback comes last so that it runs only for matches, and a non-zero result ends
            // this query but not the following ones.
            if (object && group == static_cast<Group>(query.groupId) &&
                (object->objGetFlags() & query.requiredFlags) == query.requiredFlags && query.callback(object, this))
                break;
        }
    }
}

} // namespace standin

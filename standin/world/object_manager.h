#pragma once

#include "engine/object_manager.h"
#include "standin/world/object.h"
#include "standin/world/type_lists.h"

namespace standin {

/// The values are the ids that `objGetGroupId` answers.
enum class Group
{
    Aircraft = 1,
    GroundObjects = 2,
    Weapons = 3,
};

class ObjectManager : public objIObjectManagerClass
{
public:
    using Interface = objIObjectManagerClass;

    /// Ids count from here, so that an index mistaken for an id finds nothing.
    static constexpr int kFirstId = 1000;

    AircraftList aircraftTypes;
    GroundObjectList groundObjectTypes;
    BulletData bullets;

    // These make an active object with a zeroed data record of its kind. It lasts as long as the manager.
    /// Flagged as a targetable aircraft.
    Object& addAircraft(const WorldPosition& position = {}, const Vector3& velocity = {});
    /// Flagged as a targetable ground object.
    Object& addGroundObject(const WorldPosition& position = {},
                            GroundCategory category = GroundCategory::EarlyWarningRadar);
    Object& addWeapon(const WorldPosition& position = {}, const Vector3& velocity = {});

    /// Gives an object that lives elsewhere, such as a plug-in's, its id and lists it until `remove`.
    int add(objIObjectClass& object, Group group);
    void remove(int id);
    /// Removes every object and destroys those that it made, keeping the ids that were handed out. The library whose
    /// code made them calls it before it goes, since they have its virtual operations.
    void removeAll();

    /// Calls `objUpdate` of every listed object.
    void update(float dt);

    int objInitialize(const wchar_t* objectListPath) override;
    void objShutdown() override;
    void objSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder) override;
    int objGetGroupId(const wchar_t* name) override;
    int objGetTypeClassId(const wchar_t* name) override;
    int objGetTypeList(int typeClassId, void** list) override;
    uint32_t objGetFlagMask(const wchar_t* name) override;
    objIObjectClass* objGetObject(int id) override;
    int objGetObjectInterface(int id, ObjectInterface type, void** out) override;
    void objEnumerateObjects(int firstQuery, int queryCount, const objObjectQuery* queries) override;

private:
    struct Entry
    {
        objIObjectClass* object; ///< null once removed
        Group group;
    };

    Object& make(Group group, ObjectFlags flags, const WorldPosition& position, const Vector3& velocity);

    std::vector<objUniqueObject<Object>> m_Owned;
    std::vector<Entry> m_Entries;
};

} // namespace standin

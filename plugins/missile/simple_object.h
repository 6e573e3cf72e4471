/*
 * Supplies plain default behaviour for the engine's object interface, so that a derived class
 * overrides only what it needs. objInitialize and objRelease reach the derived class through the
 * virtual objAttach and objDetach.
 */
#pragma once

#include "core/services/module_memory.h"
#include "engine/object.h"

/// An object with an id, flags and an active state, and nothing else. The final class implements `objDeleteThis`.
class SimpleObjectClass : public objIObjectClass, public memObject
{
public:
    int objGetInterface(ObjectInterface type, void** out) override;
    void objSetId(int id) override { m_Id = id; }
    int objGetId() override { return m_Id; }
    void objInitialize(objIObjectClass* host) override { objAttach(host); }
    uintptr_t objRelease() override;
    int objIsActive() override { return m_Active; }
    void objSetActive(int active) override { m_Active = active; }
    uint32_t objGetFlags() override { return m_Flags; }
    void objSetFlags(uint32_t flags) override { m_Flags = flags; }
    void objUpdate(float) override {}
    void objReservedA(int) override {}
    void objReservedB() override {}
    void objReservedC() override {}
    int objIsInactive() override { return !m_Active; }
    // Returns the new active state, not the inactive one: an argument of 1 stores and returns 0.
    int objSetInactive(int inactive) override { return m_Active = !inactive; }
    void objAttach(objIObjectClass*) override {}
    void objDetach() override {}

protected:
    // Protected, so outside code cannot delete through this type and has to use objRelease.
    ~SimpleObjectClass() = default;

private:
    int m_Active = 0;
    int m_Id = kNoObject;
    uint32_t m_Flags = 0;
};

#pragma once

#include "engine/object.h"
#include "engine/vector.h"

#include <array>

struct avnRadarContact
{
    bool used = false;
    float strength = 0; ///< 1 for a full return; 0 for a contact known from the data link only
    float azimuth = 0;  ///< from the own heading
    float range = 0;    ///< along the ground
    float heading = 0;
    int objectId = kNoObject;
    unsigned scanStamp = 0; ///< the scan that last saw it
    int hits = 0;           ///< scans that saw it within tracking range, counted until it is identified
    bool friendly = false;
    int designation = 0; ///< its place in the order of attack, from 1; 0 for none
    Vector2 offset{};    ///< from the radar when it was last seen, in world axes
};

/// The radar's contacts, which of them is selected, and the order in which they are to be attacked.
///
/// The slots form a ring. A new contact goes behind the newest, never into a gap, and once all slots have been filled
/// it takes the oldest one's place. A contact stays at its address until it is dropped or replaced.
class avnContactTable
{
public:
    static constexpr int kSlots = 64;

    /// Null when the object is no contact.
    avnRadarContact* find(int objectId);
    /// A blank contact for the object. One that it replaces is no longer selected.
    avnRadarContact& add(int objectId);
    void drop(avnRadarContact& contact);

    /// Calls `visit` for each contact, oldest first. It may drop the one it is given.
    template <typename Visit>
    void forEach(Visit visit)
    {
        walk(*this, visit);
    }

    template <typename Visit>
    void forEach(Visit visit) const
    {
        walk(*this, visit);
    }

    /// Null when none is selected.
    const avnRadarContact* selected() const { return m_Selected == kNoSlot ? nullptr : &m_Contacts[m_Selected]; }
    void select(const avnRadarContact& contact) { m_Selected = slotOf(contact); }
    /// Selects the next contact in slot order (+1) or the one before (-1) that is no known friend, if there is one.
    bool selectNext(int step);

    bool hasDesignations() const { return m_DesignationCount > 0; }
    /// `kNoObject` when the contact that was first has been lost.
    int firstDesignatedId() const;
    /// Puts the selected contact last in the order. With `limit` reached the first drops out; one is always allowed.
    void avnRadarDesignate(int limit);
    void dropFirstDesignation();
    void avnRadarClearDesignations();

private:
    static constexpr int kNoSlot = -1;

    template <typename Table, typename Visit>
    static void walk(Table& table, Visit& visit)
    {
        for (int slot = table.m_Start, end = slot + table.m_Fill; slot < end; ++slot) {
            if (auto& contact = table.m_Contacts[slot % kSlots]; contact.used)
                visit(contact);
        }
    }

    int slotOf(const avnRadarContact& contact) const { return static_cast<int>(&contact - m_Contacts.data()); }
    /// Moves every designation behind `order` up by one.
    void avnRadarShiftDesignations(int order);

    std::array<avnRadarContact, kSlots> m_Contacts;
    int m_Start = 0; ///< the oldest slot
    int m_Fill = 0;  ///< slots filled so far; dropping does not lower it
    int m_Selected = kNoSlot;
    int m_DesignationCount = 0;
};

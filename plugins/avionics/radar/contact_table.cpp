/*
 * Keeps the contacts in a ring of slots, found by object id, together with the selection and the
 * order of attack. The selection is a slot number, so drop() clears it before the slot is used
 * again. The order is the designation number in each contact, counted up to m_DesignationCount,
 * and shifting renumbers it.
 */
#include "plugins/avionics/radar/contact_table.h"

#include <algorithm>

avnRadarContact* avnContactTable::find(int objectId)
{
    const auto found = std::ranges::find_if(m_Contacts, [objectId](const avnRadarContact& contact) {
        return contact.objectId == objectId && contact.used;
    });
    return found == m_Contacts.end() ? nullptr : &*found;
}

avnRadarContact& avnContactTable::add(int objectId)
{
    // With all slots filled this is m_Start, the oldest; drop() then also moves m_Start on, so the
    // new contact counts as the newest.
    avnRadarContact& contact = m_Contacts[(m_Start + m_Fill) % kSlots];
    if (m_Fill < kSlots)
        ++m_Fill;
    else
        drop(contact);
    return contact = {.used = true, .objectId = objectId};
}

void avnContactTable::drop(avnRadarContact& contact)
{
    // m_DesignationCount stays as it is, so losing the first contact leaves place 1 empty until
    // the others are shifted up.
    contact = {};
    const int slot = slotOf(contact);
    if (slot == m_Selected)
        m_Selected = kNoSlot;
    if (slot == m_Start)
        m_Start = (m_Start + 1) % kSlots;
}

bool avnContactTable::selectNext(int step)
{
    int slot = m_Selected;
    for (int tried = 0; tried < kSlots; ++tried) {
        slot += step;
        slot = slot < 0 ? kSlots - 1 : slot % kSlots;
        if (m_Contacts[slot].used && !m_Contacts[slot].friendly) {
            m_Selected = slot;
            return true;
        }
    }
    return false;
}

int avnContactTable::firstDesignatedId() const
{
    const auto first = std::ranges::find(m_Contacts, 1, &avnRadarContact::designation);
    return first == m_Contacts.end() ? kNoObject : first->objectId;
}

void avnContactTable::avnRadarDesignate(int limit)
{
    if (m_Selected == kNoSlot)
        return;
    avnRadarContact& contact = m_Contacts[m_Selected];
    // With A, B, C as 1, 2, 3 and the limit at 3, D pushes A out and becomes 3; choosing A again
    // instead gives B, C, A.
    if (contact.designation == 0 && m_DesignationCount < std::max(limit, 1))
        ++m_DesignationCount;
    else
        avnRadarShiftDesignations(contact.designation);
    contact.designation = m_DesignationCount;
}

void avnContactTable::dropFirstDesignation()
{
    if (!hasDesignations())
        return;
    avnRadarShiftDesignations(0);
    --m_DesignationCount;
}

void avnContactTable::avnRadarClearDesignations()
{
    for (avnRadarContact& contact : m_Contacts)
        contact.designation = 0;
    m_DesignationCount = 0;
}

void avnContactTable::avnRadarShiftDesignations(int order)
{
    for (avnRadarContact& contact : m_Contacts) {
        if (contact.designation > order)
            --contact.designation;
    }
}

#pragma once

#include "core/files/catalog.h"

/// The open catalogs in the order in which they are searched: the pinned ones, then the rest. A catalog is known by
/// its file name alone, without case.
class fmgCatalogList
{
public:
    struct Member
    {
        std::unique_ptr<fmgCatalogClass> catalog;
        int16_t priority;
        int useCount = 1;
    };

    auto begin() const { return m_Members.begin(); }
    auto end() const { return m_Members.end(); }

    /// Null when no catalog with the path's file name is open. It holds until the list changes.
    Member* find(const wchar_t* path);

    /// False when memory is short.
    bool add(std::unique_ptr<fmgCatalogClass> catalog, int priority);
    void remove(Member& member) { m_Members.erase(placeOf(member)); }
    void clear() { m_Members.clear(); }
    void setPriority(Member& member, int priority);

    /// The catalog that holds the file, which is then its found entry; null when none does. That catalog moves forward
    /// as far as its priority says.
    fmgCatalogClass* findFile(const wchar_t* name);

private:
    using Place = std::vector<Member>::iterator;

    Place placeOf(Member& member) { return m_Members.begin() + (&member - m_Members.data()); }
    void moveForward(Place member);

    std::vector<Member> m_Members;
};

/*
 * Keeps the open catalogs in one vector whose order is the search order, with the pinned members
 * in front. Adding, changing a priority and finding a file may each move members within it, so a
 * Member pointer or iterator taken before such a call may point at another member afterwards.
 */
#include "core/files/catalog_list.h"

#include "core/files/file_manager_interface.h"

#include <algorithm>

namespace {

bool isPinned(const fmgCatalogList::Member& member)
{
    return member.priority >= kPriorityPinned;
}

// Clamps first, because a bare cast would turn 40000 into -25536 and make a high priority a low
// one.
int16_t narrowed(int priority)
{
    return static_cast<int16_t>(std::clamp<int>(priority, INT16_MIN, INT16_MAX));
}

} // namespace

fmgCatalogList::Member* fmgCatalogList::find(const wchar_t* path)
{
    const auto member = std::ranges::find_if(m_Members, [&](const Member& each) {
        return strCompare(each.catalog->fmgGetFileName(), pathFindFileName(path), Case::Ignore);
    });
    return member == m_Members.end() ? nullptr : &*member;
}

bool fmgCatalogList::add(std::unique_ptr<fmgCatalogClass> catalog, int priority)
try {
    Member member{std::move(catalog), narrowed(priority)};
    const auto place = isPinned(member) ? m_Members.begin() : m_Members.end();
    m_Members.insert(place, std::move(member));
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

void fmgCatalogList::setPriority(Member& member, int priority)
{
    if (member.priority == narrowed(priority))
        return;
    const bool wasPinned = isPinned(member);
    member.priority = narrowed(priority);

    const auto place = placeOf(member);
    if (isPinned(member)) {
        if (!wasPinned)
            moveForward(place);
    } else if (wasPinned || priority <= kPriorityFixed) {
        std::rotate(place, place + 1, m_Members.end());
    }
}

fmgCatalogClass* fmgCatalogList::findFile(const wchar_t* name)
{
    const PathBuffer upperName = pathUpperCased(name);
    const wchar_t* dot = pathFindExtension(upperName);
    if (!dot)
        return nullptr;

    // The folder pass covers the whole list first, so a match by folder in a late catalog beats a
    // plain match in an early one.
    for (const FindMode mode : {FindMode::Folder, FindMode::Plain}) {
        if (mode == FindMode::Folder && !pathHasDirectory(upperName))
            continue;
        for (auto member = m_Members.begin(); member != m_Members.end(); ++member) {
            fmgCatalogClass* catalog = member->catalog.get();
            if (catalog->fmgFindFile(upperName, dot + 1, mode)) {
                moveForward(member);
                return catalog;
            }
        }
    }
    return nullptr;
}

void fmgCatalogList::moveForward(Place member)
{
    if (member->priority <= kPriorityFixed)
        return;
    // An unpinned member stops behind the pinned ones: with P1, P2, A, B, a hit in B gives P1, P2,
    // B, A.
    const auto front = isPinned(*member) ? m_Members.begin() : std::find_if_not(m_Members.begin(), member, isPinned);
    std::rotate(front, member, member + 1);
}

/*
 * Lists the texture sets of aircraft and ground types, tells whose markings a set carries and
 * offers its board numbers. Everything starts from a type's data file, which dataOf finds by type
 * index and which may be null; the helpers take a null file as one without sets or texts. A set's
 * index from 0 serves as its row id in the aircraft lists, and mnuGetTextureSetText turns it into
 * a section name. Nation and squadron names from that section are then looked up among the
 * services and squadrons.
 */
#include "plugins/campaign/lists/texture_sets.h"

#include "core/ini/ini_file.h"
#include "plugins/campaign/lists/service_list.h"
#include "plugins/campaign/lists/squadron_list.h"
#include "plugins/campaign/lists/type_lists.h"
#include "plugins/support/line_list.h"

#include <algorithm>

namespace {

constexpr wchar_t kSectionPattern[] = L"TextureSet%03d";
constexpr wchar_t kNameKey[] = L"Name";
constexpr wchar_t kNationKey[] = L"Nation";
constexpr int kLastPlainBoardNumber = 99;

/// Null when the type has no record or no data file.
template <typename List>
iniFileClass* dataOf(List* types, int index)
{
    // The data file still belongs to the type's record; callers only borrow it.
    const auto* record = mnuGetTypeRecord(types, index);
    return record ? record->ini : nullptr;
}

int countSets(iniFileClass* typeData)
{
    // Zero for a null file keeps the callers' loops from running at all.
    return typeData ? typeData->iniCountSections(kSectionPattern) : 0;
}

/// A null `nation` takes every set.
void addAircraftSets(mnuIListControlClass& control, RowIds& ids, int aircraftIndex, const wchar_t* nation)
{
    iniFileClass* data = dataOf(mnuGetAircraftTypeList(), aircraftIndex);
    SortedRows rows;
    for (int set = 0, count = countSets(data); set < count; ++set) {
        const MenuText name = mnuGetTextureSetText(data, set, kNameKey);
        // A set that is left out still uses up its index, so the ids of the others keep matching
        // their sections.
        if (!name.empty() && (!nation || strCompare(mnuGetTextureSetText(data, set, kNationKey), nation, Case::Ignore)))
            mnuInsertNaturalSorted(rows, name, set);
    }
    mnuAddRows(control, ids, rows);
}

int serviceOf(iniFileClass* typeData, int textureSet)
{
    const MenuText nation = mnuGetTextureSetText(typeData, textureSet, kNationKey);
    const auto mission = intAcquire<msnIMissionClass>();
    if (nation.empty() || !mission)
        return kNoService;
    // A generic name is sorted out first, since it stands for no one service that mnuFindService
    // could give.
    return mission->msnIsGenericService(nation) ? kGenericService : mnuFindService(*mission, nation);
}

/// Empty when the aircraft has no record or no data file.
std::vector<std::wstring> readBoardNumbers(int aircraftIndex, int textureSet)
{
    const AircraftRecord* aircraft = mnuGetTypeRecord(mnuGetAircraftTypeList(), aircraftIndex);
    // With a null data file the path would fall back to the aircraft's own folder, and a
    // "numbers.lst" there would be read as the set's.
    if (!aircraft || !aircraft->ini)
        return {};
    const auto lines = LineListFileClass::Load(mnuGetTextureSetFile(*aircraft, textureSet, L"numbers.lst"));
    // The lines are copied into strings of their own, because the loaded list ends with this
    // function.
    return {lines.begin(), lines.end()};
}

} // namespace

MenuText mnuGetTextureSetText(iniFileClass* typeData, int textureSet, const wchar_t* key)
{
    // Index 0 reads [TextureSet001]. The index is widened before 1 is added, so the largest int
    // does not overflow.
    return typeData ? typeData->iniGetString(iniName(kSectionPattern, int64_t{textureSet} + 1), key) : MenuText{};
}

PathBuffer mnuGetTextureSetFile(const AircraftRecord& aircraft, int textureSet, const wchar_t* name)
{
    PathBuffer path{aircraft.folder};
    const MenuText directory = mnuGetTextureSetText(aircraft.ini, textureSet, kTextureSetDirectoryKey);
    // Each step extends the path in place: folder F, directory D and the name "numbers.lst" give
    // F\D\numbers.lst. Without a directory the result is F\numbers.lst.
    if (!directory.empty())
        pathCombine(path, directory, path);
    pathCombine(path, name, path);
    return path;
}

void mnuFillTextureSetList(mnuIListControlClass& control, RowIds& ids, int aircraftIndex)
{
    addAircraftSets(control, ids, aircraftIndex, nullptr);
}

void mnuFillNationTextureSets(mnuIListControlClass& control, RowIds& ids, int aircraftIndex, int serviceId)
{
    addAircraftSets(control, ids, aircraftIndex, mnuGetServiceName(serviceId));
}

TextureSetOwner mnuGetTextureSetOwner(int aircraftIndex, int textureSet)
{
    iniFileClass* data = dataOf(mnuGetAircraftTypeList(), aircraftIndex);
    TextureSetOwner owner{.serviceId = serviceOf(data, textureSet)};
    const MenuText squadron = mnuGetTextureSetText(data, textureSet, kTextureSetSquadronKey);
    // Only an id from 0 up is a particular service; kGenericService, which is -2, stops here and
    // the squadron stays kNoSquadron.
    if (owner.serviceId >= 0 && !squadron.empty()) {
        // The whole squadron file is read for this one lookup, so it is left until a squadron name
        // is known to be there. The result counts from 1, unlike the set's index.
        mnuSquadronListClass squadrons;
        squadrons.mnuLoad();
        owner.squadron = squadrons.mnuFindByName(squadron);
    }
    return owner;
}

void mnuFillGroundTextureSetList(mnuIListControlClass& control, int groundTypeIndex)
{
    iniFileClass* data = dataOf(mnuGetGroundObjectTypeList(), groundTypeIndex);
    const int count = countSets(data);
    if (count == 0)
        mnuSetNoneText(control);
    // Unlike the aircraft lists, this one neither sorts nor skips nameless sets, so the rows
    // follow the section order.
    for (int set = 0; set < count; ++set)
        control.mnuAddText(mnuGetTextureSetText(data, set, kNameKey));
}

int mnuGetGroundTextureSetService(int groundTypeIndex, int textureSet)
{
    return serviceOf(dataOf(mnuGetGroundObjectTypeList(), groundTypeIndex), textureSet);
}

void mnuGetBoardNumber(mnuIListControlClass& control, int aircraftIndex, int textureSet, int number)
{
    const std::vector<std::wstring> listed = readBoardNumbers(aircraftIndex, textureSet);
    // With three lines the numbers 0 to 2 are found, while -1 and 3 give the none row.
    if (number >= 0 && number < std::ssize(listed))
        control.mnuAddText(listed[number].c_str());
    else
        mnuSetNoneText(control);
}

void mnuFillBoardNumbers(mnuIListControlClass& control, int aircraftIndex, int textureSet, int first, int last)
{
    // Comes before the check, so an aircraft without a data file still gets this row.
    mnuSetNoneText(control);
    if (!dataOf(mnuGetAircraftTypeList(), aircraftIndex))
        return;
    const std::vector<std::wstring> listed = readBoardNumbers(aircraftIndex, textureSet);
    // The upper end is cut to what exists: with 12 lines a last of 50 becomes 11, and with no
    // lines it stays 50 but 120 becomes 99. This also keeps listed[number] below within its
    // bounds.
    last = std::min(last, listed.empty() ? kLastPlainBoardNumber : static_cast<int>(listed.size()) - 1);
    // A negative first starts at 0, and a first beyond last adds no rows.
    for (int number = std::max(first, 0); number <= last; ++number)
        control.mnuAddText((listed.empty() ? strFormat(L"%d", number) : listed[number]).c_str());
}

/*
 * Reads the squadrons of "SquadronList.ini", either straight into a list control or into memory
 * for repeated lookups. The free functions open the file anew on each call and keep nothing
 * afterwards, while the class reads it in mnuLoad and then answers from m_Records. One number ties
 * it all together: a squadron's section number is also its row id and its place in m_Records plus
 * one.
 */
#include "plugins/campaign/lists/squadron_list.h"

#include "core/files/file_functions.h"
#include "core/ini/ini_file.h"
#include "plugins/campaign/lists/service_list.h"
#include "plugins/campaign/pilots/pilot_folder.h"
#include "plugins/support/ini_values.h"

namespace {

constexpr wchar_t kSectionPattern[] = L"Squadron%03d";
constexpr wchar_t kNameKey[] = L"Name";
constexpr wchar_t kDisplayNameKey[] = L"DisplayName";

// The files that it includes are looked for in the current directory.
iniFileClass readSquadronFile()
{
    // Must stay in scope while the file object below is built, because the name there is relative.
    const ScopedDirectory inPilotData{mnuGetPilotFolder()};
    return iniFileClass{L"SquadronList.ini"};
}

IniText sectionOf(int number)
{
    return iniName(kSectionPattern, number);
}

IniText displayNameOf(iniFileClass& file, int number)
{
    return file.iniGetString(sectionOf(number), kDisplayNameKey);
}

} // namespace

void mnuFillSquadronList(mnuIListControlClass& control, RowIds& ids, int serviceId)
{
    const MenuText nation = mnuGetServiceName(serviceId);
    iniFileClass file = readSquadronFile();
    SortedRows rows;
    for (int number = 1, count = file.iniCountSections(kSectionPattern); number <= count; ++number) {
        const IniText section = sectionOf(number);
        // The service is matched by its name, without regard to case.
        if (strCompare(file.iniGetString(section, L"Nation"), nation, Case::Ignore))
            mnuInsertNaturalSorted(rows, iniReadString(file, section, kNameKey).get(), number);
    }

    mnuAddNoneRow(control, ids);
    // The rows were sorted by kNameKey, but the text shown is fetched by the row's id from
    // kDisplayNameKey.
    for (const Row& row : rows)
        mnuAddRow(control, ids, displayNameOf(file, row.id), row.id);
}

void mnuFillSquadronNames(mnuIListControlClass& control)
{
    // The none row takes index 0, so squadron 1 comes at index 1. The loop must not skip a
    // section, or the later rows would no longer match their numbers.
    mnuSetNoneText(control);
    iniFileClass file = readSquadronFile();
    for (int number = 1, count = file.iniCountSections(kSectionPattern); number <= count; ++number)
        control.mnuAddText(displayNameOf(file, number));
}

bool mnuShowSquadronName(mnuIListControlClass& control, int number)
{
    iniFileClass file = readSquadronFile();
    if (number < 1 || number > file.iniCountSections(kSectionPattern))
        return false;
    control.mnuAddText(displayNameOf(file, number));
    return true;
}

void mnuSquadronRecord::mnuRead(iniFileClass& file, int index)
{
    // Index 0 reads [Squadron001].
    const IniText section = sectionOf(index + 1);
    name = iniReadString(file, section, kNameKey);
    displayName = iniReadString(file, section, kDisplayNameKey);
}

void mnuSquadronRecord::mnuFreeTexts()
{
    name.reset();
    displayName.reset();
}

void mnuSquadronListClass::mnuLoad()
{
    // Without this a second load would append behind the old records, and the new ones would get
    // the wrong numbers.
    mnuFree();
    iniFileClass file = readSquadronFile();
    for (int index = 0, count = file.iniCountSections(kSectionPattern); index < count; ++index) {
        auto record = std::make_unique<mnuSquadronRecord>();
        if (record)
            record->mnuRead(file, index);
        // A squadron's number is its place, so a record that is null still takes one, and none may be skipped.
        if (!m_Records.lstAppend(std::move(record)))
            break;
    }
    m_Records.lstSeekIndex(0);
}

int mnuSquadronListClass::mnuFindByName(const wchar_t* name)
{
    // A hit leaves the list's cursor on the record, so cursor index 4 means squadron 5.
    return m_Records.lstFindByNameFrom(name) ? m_Records.lstGetCursorIndex() + 1 : kNoSquadron;
}

int mnuSquadronListClass::mnuFindByDisplayName(const wchar_t* displayName)
{
    // Earlier lookups leave the cursor where they ended, so the search is first put back to the
    // start.
    m_Records.lstSeekIndex(0);
    const bool found = m_Records.lstFindIf([&](const auto& record) {
        // Both the record and its text can be null, and must be tested before the comparison.
        return record && record->displayName && strCompare(record->displayName.get(), displayName, Case::Ignore);
    });
    return found ? m_Records.lstGetCursorIndex() + 1 : kNoSquadron;
}

const wchar_t* mnuSquadronListClass::mnuGetName(int number)
{
    // The text returned still belongs to the record, so it is gone after the next mnuLoad or
    // mnuFree.
    const mnuSquadronRecord* record = find(number);
    return record ? record->name.get() : nullptr;
}

const wchar_t* mnuSquadronListClass::mnuGetDisplayName(int number)
{
    const mnuSquadronRecord* record = find(number);
    return record ? record->displayName.get() : nullptr;
}

const mnuSquadronRecord* mnuSquadronListClass::find(int number)
{
    // With five records the numbers 1 to 5 pass, and 5 seeks index 4. This moves the cursor, which
    // is why the lookups are not const.
    if (number < 1 || number > m_Records.lstGetCount())
        return nullptr;
    m_Records.lstSeekIndex(number - 1);
    return m_Records.lstGetCurrent().get();
}

/*
 * Answers questions about the mission from public fields that are filled in beforehand, and
 * collects the events posted to it. Service ids are positions in `services` counted from 1, and
 * the lookups by id go through `findService`. What is unknown gets a neutral answer, such as 0 or
 * an empty text, and not an error.
 */
#include "standin/world/mission.h"

#include "standin/journal.h"
#include "standin/world/object.h"

namespace standin {

void Mission::msnSetSpeechFiles(const wchar_t* modsFolder, const wchar_t* catalogPath, const wchar_t* textCatalogPath)
{
    journal(L"msnSetSpeechFiles %s|%s|%s", modsFolder, catalogPath, textCatalogPath);
}

void Mission::msnGetNextStartupScreen(wchar_t* screen, int size)
{
    journal(L"msnGetNextStartupScreen");
    copyOut(nextStartupScreen, screen, size);
}

// An object with neither flag is neutral to everyone. Otherwise only the `Enemy` flags are
// compared, so two enemies are friendly to each other, and an observer without flags sides with
// the player.
ObjectRelation Mission::msnGetRelation(objIObjectClass* observer, objIObjectClass* object)
{
    const ObjectFlags flags = flagsOf(*object);
    if (!flags.has(ObjectFlag::Friendly) && !flags.has(ObjectFlag::Enemy))
        return ObjectRelation::Neutral;
    return flags.has(ObjectFlag::Enemy) == flagsOf(*observer).has(ObjectFlag::Enemy) ? ObjectRelation::Friendly
                                                                                     : ObjectRelation::Hostile;
}

void Mission::msnPostEvent(const avnScanEvent& event)
{
    shielded([&] { events.push_back(event); });
}

int Mission::msnGetEmitterState(objIObjectClass* emitter)
{
    return flagsOf(*emitter).has(ObjectFlag::Friendly);
}

// For an unknown point it returns 0 and leaves `position` as it was.
int Mission::msnGetTargetPoint(int targetPoint, WorldPosition* position)
{
    const auto found = targetPoints.find(targetPoint);
    if (found == targetPoints.end())
        return 0;
    *position = found->second.position;
    return 1;
}

float Mission::msnGetTargetPointSize(int targetPoint)
{
    const auto found = targetPoints.find(targetPoint);
    return found == targetPoints.end() ? 0 : found->second.size;
}

int Mission::msnGetServiceId(const wchar_t* name)
{
    const int index = indexOfName(services, name, &Service::name);
    return index < 0 ? kNoService : index + 1;
}

void Mission::msnGetServiceName(int serviceId, wchar_t* name, int size)
{
    const Service* service = findService(serviceId);
    copyOut(service ? service->name.c_str() : L"", name, size);
}

// A service whose last year is 1975 is replaced when the start date is in 1979, but not when it is
// in 1975 itself. Only one step is taken: the successor is not checked in turn. Unknown ids come
// back unchanged.
int Mission::msnMapServiceId(int serviceId)
{
    const Service* service = findService(serviceId);
    const bool succeeded = service && service->successorId != kNoService && startDate.year > service->lastYear;
    return succeeded ? service->successorId : serviceId;
}

// The text belongs to the service, so the pointer holds only while `services` is left unchanged.
const wchar_t* Mission::msnGetServiceLabel(int serviceId)
{
    const Service* service = findService(serviceId);
    return service ? service->displayName.c_str() : L"";
}

const wchar_t* Mission::msnGetServiceDisplayName(int serviceId, const CalendarDate&)
{
    return msnGetServiceLabel(serviceId);
}

int Mission::msnIsServiceActive(int serviceId, const CalendarDate& date)
{
    const Service* service = findService(serviceId);
    return service && date.year >= service->firstYear && date.year <= service->lastYear;
}

int Mission::msnPassesServiceFilter(int serviceId)
{
    const Service* service = findService(serviceId);
    return service && service->passesFilter;
}

int Mission::msnIsGenericService(const wchar_t* name)
{
    return indexOfName(genericServices, name) >= 0;
}

// The year and the last argument play no part in the choice.
int Mission::msnGetDefaultTextureSet(int aircraftIndex, int, int serviceId, int)
{
    const auto found = defaultTextureSets.find({aircraftIndex, serviceId});
    return found == defaultTextureSets.end() ? 0 : found->second;
}

const Service* Mission::findService(int id) const
{
    // Widened before the subtraction, which would overflow for the lowest `int`. An id of 0
    // becomes -1 and so names no service.
    return itemAt(services, int64_t{id} - 1);
}

} // namespace standin

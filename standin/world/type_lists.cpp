/*
 * Answers queries about aircraft and ground object types by their index in a deque that tests fill
 * through `add`, and gives bullets their drag. Appending to a deque does not move its elements, so
 * references from `add` and pointers given out earlier stay valid as the lists grow.
 */
#include "standin/world/type_lists.h"

#include "standin/names.h"

#include <cmath>

namespace standin {

namespace {

template <typename Type>
const wchar_t* textOf(const std::deque<Type>& types, int index, std::wstring Type::*text)
{
    const Type* type = itemAt(types, index);
    return type ? (type->*text).c_str() : nullptr;
}

// Null means either that the index has no type or that the type was set up with `hasRecord` off,
// so callers can be tested against a type without data.
template <typename Type>
auto* recordOf(const std::deque<Type>& types, int index)
{
    const Type* type = itemAt(types, index);
    return type && type->hasRecord ? &type->record : nullptr;
}

} // namespace

const wchar_t* AircraftList::objGetDisplayName(int index)
{
    return textOf(types, index, &AircraftType::displayName);
}

const wchar_t* AircraftList::objGetTypeName(int index)
{
    return textOf(types, index, &AircraftType::typeName);
}

int AircraftList::objFindType(const wchar_t* typeName)
{
    return indexOfName(types, typeName, &AircraftType::typeName);
}

const AircraftRecord* AircraftList::objGetTypeRecord(int index)
{
    return recordOf(types, index);
}

int AircraftList::objIsFlyable(int index)
{
    const AircraftType* type = itemAt(types, index);
    return type && type->flyable;
}

int AircraftList::objHasService(int index, int serviceId, int)
{
    const AircraftType* type = itemAt(types, index);
    return type && std::ranges::count(type->serviceIds, serviceId) > 0;
}

const wchar_t* AircraftList::objGetLoadoutIni(int index)
{
    return textOf(types, index, &AircraftType::loadoutFile);
}

const wchar_t* GroundObjectList::objGetDisplayName(int index)
{
    return textOf(types, index, &GroundObjectType::displayName);
}

const wchar_t* GroundObjectList::objGetTypeName(int index)
{
    return textOf(types, index, &GroundObjectType::typeName);
}

const GroundObjectRecord* GroundObjectList::objGetTypeRecord(int index)
{
    return recordOf(types, index);
}

float BulletData::objGetDragFactor(float machSquared)
{
    // The argument is the square of the Mach number, so the root gives back the Mach number
    // itself. With the coefficient 0.3 and an argument of 4, the factor is -0.3 * 2 = -0.6; the
    // minus makes it act against the motion.
    return dragFactor ? dragFactor(machSquared) : -dragCoefficient * std::sqrt(machSquared);
}

} // namespace standin

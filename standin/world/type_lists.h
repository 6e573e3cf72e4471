#pragma once

#include "engine/object_types.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace standin {

struct AircraftType
{
    std::wstring typeName;
    std::wstring displayName;
    bool flyable = true;
    bool hasRecord = true;
    std::vector<int> serviceIds{};
    std::wstring loadoutFile{};
    AircraftRecord record{}; ///< whoever sets `ini` keeps that object alive
};

struct AircraftList : objIAircraftListClass
{
    std::deque<AircraftType> types;

    AircraftType& add(const std::wstring& typeName, const std::wstring& displayName)
    {
        return types.emplace_back(AircraftType{typeName, displayName});
    }

    int objGetCount() override { return static_cast<int>(types.size()); }
    const wchar_t* objGetDisplayName(int index) override;
    const wchar_t* objGetTypeName(int index) override;
    int objFindType(const wchar_t* typeName) override;
    const AircraftRecord* objGetTypeRecord(int index) override;
    int objIsFlyable(int index) override;
    int objHasService(int index, int serviceId, int year) override;
    const wchar_t* objGetLoadoutIni(int index) override;
};

struct GroundObjectType
{
    std::wstring typeName;
    std::wstring displayName;
    bool hasRecord = true;
    GroundObjectRecord record{}; ///< whoever sets `ini` keeps that object alive
};

struct GroundObjectList : objIGroundObjectListClass
{
    std::deque<GroundObjectType> types;

    GroundObjectType& add(const std::wstring& typeName, const std::wstring& displayName)
    {
        return types.emplace_back(GroundObjectType{typeName, displayName});
    }

    int objGetCount() override { return static_cast<int>(types.size()); }
    const wchar_t* objGetDisplayName(int index) override;
    const wchar_t* objGetTypeName(int index) override;
    const GroundObjectRecord* objGetTypeRecord(int index) override;
};

struct BulletData : objIBulletDataClass
{
    /// A constant drag coefficient, which makes the drag grow with the square of the speed. 0 means no drag.
    float dragCoefficient = 0.3f;
    /// When set, it answers in place of that law.
    std::function<float(float machSquared)> dragFactor;

    float objGetDragFactor(float machSquared) override;
};

} // namespace standin

#pragma once

#include "engine/mission.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace standin {

struct Service
{
    std::wstring name;
    std::wstring displayName;
    // It is active in these years and those between.
    int firstYear = 0;
    int lastYear = 9999;
    /// Stands for this service once the start date is past its last year.
    int successorId = kNoService;
    bool passesFilter = true;
};

/// Sides come from the objects' flags: `Friendly` is the player's and `Enemy` the other; the rest is neutral.
struct Mission : msnIMissionClass
{
    using Interface = msnIMissionClass;

    struct TargetPoint
    {
        WorldPosition position;
        float size = 0;
    };

    std::wstring nextStartupScreen = L"DebriefScreen";
    CalendarDate startDate{1979, 9, 18};
    bool dataLinkActive = false;
    std::map<int, TargetPoint> targetPoints;
    /// The id of what stands there. When not set, the ground is empty.
    std::function<int(const WorldPosition& point)> objectAt;
    /// Has room for many, so that posting does not allocate.
    std::vector<avnScanEvent> events;

    /// The first has the id 1. The last `extraServiceCount` are the extra services.
    std::vector<Service> services;
    int extraServiceCount = 0;
    std::vector<std::wstring> genericServices;
    /// By aircraft index and service id; 0 for the others.
    std::map<std::pair<int, int>, int> defaultTextureSets;

    Mission() { events.reserve(1024); }

    void msnSetSpeechFiles(const wchar_t* modsFolder, const wchar_t* catalogPath,
                           const wchar_t* textCatalogPath) override;
    void msnGetNextStartupScreen(wchar_t* screen, int size) override;
    void msnGetStartDate(CalendarDate* date) override { *date = startDate; }
    ObjectRelation msnGetRelation(objIObjectClass* observer, objIObjectClass* object) override;
    void msnPostEvent(const avnScanEvent& event) override;
    int msnIsDataLinkActive() override { return dataLinkActive; }
    int msnGetEmitterState(objIObjectClass* emitter) override;
    int msnGetTargetPoint(int targetPoint, WorldPosition* position) override;
    float msnGetTargetPointSize(int targetPoint) override;
    int msnGetObjectAt(const WorldPosition& point, int) override { return objectAt ? objectAt(point) : kNoObject; }
    int msnGetServiceCount() override { return static_cast<int>(services.size()) - extraServiceCount; }
    int msnGetExtraServiceCount() override { return extraServiceCount; }
    int msnGetExtraServiceId(int index) override { return msnGetServiceCount() + 1 + index; }
    int msnGetServiceId(const wchar_t* name) override;
    void msnGetServiceName(int serviceId, wchar_t* name, int size) override;
    int msnMapServiceId(int serviceId) override;
    const wchar_t* msnGetServiceLabel(int serviceId) override;
    const wchar_t* msnGetServiceDisplayName(int serviceId, const CalendarDate& date) override;
    int msnIsServiceActive(int serviceId, const CalendarDate& date) override;
    int msnPassesServiceFilter(int serviceId) override;
    int msnIsGenericService(const wchar_t* name) override;
    int msnGetDefaultTextureSet(int aircraftIndex, int year, int serviceId, int forPlayer) override;

private:
    const Service* findService(int id) const;
};

} // namespace standin

#pragma once

#include "engine/calendar_date.h"
#include "engine/object.h"
#include "engine/vector.h"

#include <cstdint>

inline constexpr int kNoTargetPoint = -1;

/// Service ids count from 1. As a filter, this value lets every service pass.
inline constexpr int kNoService = -1;

/// For `msnGetDefaultTextureSet`: the year does not matter.
inline constexpr int kAnyYear = 0;

enum class ObjectRelation : int32_t
{
    Neutral = 0,
    Friendly = 1,
    Hostile = 2
};

enum class MissionEventKind : int32_t
{
    ObjectDetected = 15
};

enum class DetectionSensor : int32_t
{
    Radar = 0x10000
};

/// Tells the mission that a sensor found an object for the first time. Only the two ids need filling in.
struct avnScanEvent
{
    MissionEventKind kind = MissionEventKind::ObjectDetected;
    DetectionSensor sensor = DetectionSensor::Radar;
    int32_t observerId = kNoObject;
    int32_t objectId = kNoObject;
    int32_t unused[3] = {-1, -1, -1};
};
static_assert(sizeof(avnScanEvent) == 28);

/// The current mission and the armed services it knows. A `size` counts characters with the terminator; texts that are
/// answered stay the engine's.
class msnIMissionClass
{
public:
    static constexpr const wchar_t* kCode = L"MSN";

    virtual void msnSetSpeechFiles(const wchar_t* modsFolder, const wchar_t* catalogPath,
                                   const wchar_t* textCatalogPath) = 0;

    /// The menu screen to show after the flight.
    virtual void msnGetNextStartupScreen(wchar_t* screen, int size) = 0;

    /// Of the selected mission or campaign.
    virtual void msnGetStartDate(CalendarDate* date) = 0;
    virtual ObjectRelation msnGetRelation(objIObjectClass* observer, objIObjectClass* object) = 0;
    virtual void msnPostEvent(const avnScanEvent& event) = 0;

    /// Nonzero while the player's side passes its contacts on.
    virtual int msnIsDataLinkActive() = 0;

    /// Nonzero for an emitter that is no threat to the player.
    virtual int msnGetEmitterState(objIObjectClass* emitter) = 0;

    /// 1 with `position` written, or 0 for an unknown target point.
    virtual int msnGetTargetPoint(int targetPoint, WorldPosition* position) = 0;

    /// Metres; 0 when it has none.
    virtual float msnGetTargetPointSize(int targetPoint) = 0;

    /// The id of what stands on the ground at the point's x and y, or `kNoObject`.
    virtual int msnGetObjectAt(const WorldPosition& point, int options = 0) = 0;

    /// The ids run from 1 to this count; the extra services have ids beyond it.
    virtual int msnGetServiceCount() = 0;
    virtual int msnGetExtraServiceCount() = 0;

    /// `index` counts from 0.
    virtual int msnGetExtraServiceId(int index) = 0;

    /// The id of the service that files know by this name, or `kNoService`.
    virtual int msnGetServiceId(const wchar_t* name) = 0;

    /// The name that files know the service by; empty for an unknown id.
    virtual void msnGetServiceName(int serviceId, wchar_t* name, int size) = 0;

    /// The service that stands for this one at the start date; an unknown id is answered unchanged.
    virtual int msnMapServiceId(int serviceId) = 0;

    /// The name shown to the player.
    virtual const wchar_t* msnGetServiceLabel(int serviceId) = 0;

    /// The name shown to the player, as it was at that date.
    virtual const wchar_t* msnGetServiceDisplayName(int serviceId, const CalendarDate& date) = 0;
    virtual int msnIsServiceActive(int serviceId, const CalendarDate& date) = 0;

    /// Nonzero for the services that the current mission offers.
    virtual int msnPassesServiceFilter(int serviceId) = 0;

    /// Nonzero for a name that stands for no one service.
    virtual int msnIsGenericService(const wchar_t* name) = 0;

    /// The index, from 0, of the texture set that suits the service best.
    virtual int msnGetDefaultTextureSet(int aircraftIndex, int year, int serviceId, int forPlayer = 1) = 0;

protected:
    ~msnIMissionClass() = default;
};

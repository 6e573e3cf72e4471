/*
 * Gives a weapon in flight a companion object that the world can find, aim at and damage.
 * Attaching copies the host's side, sizes a sphere from the weapon's length and activates the
 * object. Each update first drains the world's damage messages, which may set `m_Damaged`, and
 * then either ends the host or reports its position to the world. The object keeps no position or
 * flight values of its own: the proximity tests and `objGetFloatValue` ask the host each time. The
 * world and the flag masks come from the shared `g_Library`.
 */
#include "plugins/missile/missile_object.h"

#include "core/services/debug_output.h"
#include "plugins/missile/library_state.h"
#include "plugins/missile/percent_chance.h"
#include "plugins/support/geometry/bounds.h"
#include "plugins/support/geometry/vectors.h"

#include <algorithm>

namespace {

// Applies to each point hit separately. Blasts do not use it.
constexpr int kPointDamagePercent = 20;

// What an aircraft is asked for, and where a weapon has the same.
constexpr std::pair<FloatValue, FloatValue> kHostValues[] = {
    {FloatValue::Altitude, FloatValue::WeaponAltitude},
    {FloatValue::HeightAboveGround, FloatValue::WeaponHeightAboveGround},
    {FloatValue::Mach, FloatValue::WeaponMach},
    {FloatValue::Airspeed, FloatValue::WeaponAirspeed},
};

// The caller has to name the interface, because `std::type_identity_t` prevents deduction. The
// pointer is thus converted to that base before it becomes `void*`, which matters because the
// bases of one object can lie at different addresses.
template <typename Interface>
int answerWith(std::type_identity_t<Interface>* part, void** out)
{
    *out = part;
    return 1;
}

// Returns a widened copy, so the margin of one query does not carry over into the next.
geoSphere grown(const geoSphere& sphere, float extra)
{
    return {sphere.centre, sphere.radius + extra};
}

} // namespace

int MerrowgateClass::objGetInterface(ObjectInterface type, void** out)
{
    switch (type) {
    case ObjectInterface::Object:
        return answerWith<objIObjectClass>(this, out);
    case ObjectInterface::Library:
        return answerWith<objIObjectDLLClass>(g_Library.current, out);
    case ObjectInterface::Info:
        return answerWith<objIObjectInfoClass>(this, out);
    case ObjectInterface::Core:
        return answerWith<objIObjectCoreClass>(this, out);
    case ObjectInterface::Collision:
        return answerWith<objIObjectCollisionClass>(this, out);
    case ObjectInterface::Damage:
        return answerWith<objIObjectDamageClass>(this, out);
    case ObjectInterface::Detect:
        return answerWith<objIObjectDetectClass>(this, out);
    default:
        return SimpleObjectClass::objGetInterface(type, out);
    }
}

void MerrowgateClass::objAttach(objIObjectClass* host)
{
    m_Host = host;
    if (!host)
        return;
    const uint32_t side = host->objGetFlags() & g_Library.sideMask;
    // Replaces the side bits and keeps the others. With a side mask of 0x3, a targetable mask of
    // 0x10, own flags 0x9 and a host side of 0x2, the result is 0x1A. The side is copied only
    // here, so a later change on the host is not followed.
    objSetFlags((objGetFlags() & ~g_Library.sideMask) | side | g_Library.targetableMask);

    geoSphereClear(m_Sphere);
    Info* info = objQueryInterface<Info>(host);
    // Half the length is the least radius: a weapon 4 long gets at least 2. Without a weapon
    // record, the radius stays as `geoSphereClear` left it.
    if (const WeaponRecord* weapon = info ? objQueryDataRecord<WeaponRecord>(*info) : nullptr)
        m_Sphere.radius = std::max(m_Sphere.radius, weapon->length / 2);
    objSetActive(1);
}

void MerrowgateClass::objDetach()
{
    m_Host = nullptr;
    objSetActive(0);
}

void MerrowgateClass::objUpdate(float)
{
    // Comes before the activity test, so messages are taken off the queue even while the object is
    // inactive. A hit taken here also ends the host in this same update.
    takeDamageMessages();
    if (!objIsActive())
        return;
    if (m_Damaged) {
        objDestroy();
        dbgPrint(L"Merrowgate::objUpdate m_Damaged=TRUE");
    } else if (g_Library.world && isHostInFlight()) {
        if (const auto position = hostPosition())
            g_Library.world->wldUpdateObjectCell(this, *position, &m_WorldCell);
    }
}

void MerrowgateClass::takeDamageMessages()
{
    // Runs until the world has no more messages for this id. Kinds other than point and blast are
    // taken and dropped.
    for (wldDamageMessage hit{}; g_Library.world && g_Library.world->wldGetDamageMessage(objGetId(), &hit);) {
        if (hit.kind == DamageKind::Point)
            objApplyPointDamage(hit.position, hit.endPosition, hit.amount, hit.damageValue, hit.sourceId);
        else if (hit.kind == DamageKind::Blast)
            objApplyBlastDamage(hit.position, hit.amount, hit.blastRadius, hit.damageValue, hit.sourceId,
                                hit.blastKind);
    }
}

// In flight means launched and not yet detonated. Outside that span, `objUpdate` does not report a
// position to the world.
bool MerrowgateClass::isHostInFlight()
{
    return askHost(&Info::objGetIntValue, IntValue::WeaponLaunched) &&
           !askHost(&Info::objGetIntValue, IntValue::WeaponDetonated);
}

std::optional<WorldPosition> MerrowgateClass::hostPosition()
{
    Core* core = objQueryInterface<Core>(m_Host);
    if (!core)
        return std::nullopt;
    WorldPosition position{};
    core->objGetPosition(&position);
    return position;
}

float MerrowgateClass::objGetFloatValue(FloatValue index)
{
    // A request for Mach, for instance, is passed on to the host as WeaponMach. A value that is
    // not in the table gives 0.
    for (const auto& [own, hosts] : kHostValues) {
        if (index == own)
            return askHost(&Info::objGetFloatValue, hosts);
    }
    return 0;
}

void MerrowgateClass::objDestroy()
{
    // The host is forgotten before it is told to end, so that anything that calls back into this
    // object meanwhile finds no host.
    if (auto* control = objQueryInterface<objIObjectControlClass>(std::exchange(m_Host, nullptr)))
        control->objEndObject();
}

void MerrowgateClass::objApplyPointDamage(const WorldPosition&, const WorldPosition&, float, int, int sourceId)
{
    // Only marks the damage. `objUpdate` ends the host later, outside the loop that hands out the
    // messages. Place, amount and source have no influence on the chance.
    if (geoPercentChance(kPointDamagePercent))
        m_Damaged = true;
    dbgPrint(L"Merrowgate::objApplyPointDamage from %d", sourceId);
}

void MerrowgateClass::objApplyBlastDamage(const WorldPosition&, float, float, int, int sourceId, int, int, int)
{
    takeBlastFrom(sourceId);
}

void MerrowgateClass::objApplyBlastDamage(const WorldPosition&, float, float, int, int sourceId, int)
{
    takeBlastFrom(sourceId);
}

// The missile's own blast does not count.
void MerrowgateClass::takeBlastFrom(int sourceId)
{
    // The host's id is needed to recognise its own blast, so without a host that can give one, no
    // blast counts. Any other blast is certain to mark damage, whatever its amount or distance.
    Info* info = objQueryInterface<Info>(m_Host);
    if (info && sourceId != info->objGetInfoId()) {
        m_Damaged = true;
        dbgPrint(L"Merrowgate::objApplyBlastDamage from %d", sourceId);
    }
}

int MerrowgateClass::objIsPointNear(const WorldPosition& point, float extra)
{
    const auto origin = hostPosition();
    // The sphere is kept relative to the host, so the host's position is subtracted from the point
    // first. With a radius of 2 and an extra of 5, the reach is 7 from the sphere's centre.
    // Without a position the answer is 0.
    return origin && geoSphereContainsPoint(grown(m_Sphere, extra), point - *origin);
}

int MerrowgateClass::objIsSegmentNear(const WorldPosition& from, const WorldPosition& to, float extra)
{
    const auto origin = hostPosition();
    // Both ends are shifted by the same reading of the position, so the segment keeps its length
    // and direction.
    return origin && geoSegmentHitsSphere(grown(m_Sphere, extra), from - *origin, to - *origin);
}

int MerrowgateClass::objIsSegmentHitting(const WorldPosition& from, const WorldPosition& to)
{
    return objIsSegmentNear(from, to, 0);
}

// Reports the segment's end as the place of the hit, not the point where it enters the sphere.
// Without a hit, `hit` is left untouched.
int MerrowgateClass::objGetSegmentHit(const WorldPosition& from, const WorldPosition& to, WorldPosition* hit)
{
    if (!objIsSegmentHitting(from, to))
        return 0;
    *hit = to;
    return 1;
}

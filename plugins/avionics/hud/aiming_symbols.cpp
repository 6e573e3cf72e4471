/*
 * Solves the aiming for the selected weapon and leaves the result in the shared context. Drawing
 * and updating run the same solve; an update passes a null painter, which skips the line but keeps
 * the solution. The impact-point symbol picks a height to aim at, hands it to the ballistic
 * functions and stores the direction they return. The fall line reads that direction back from the
 * context, so it must be stored before the line is drawn.
 */
#include "plugins/avionics/hud/aiming_symbols.h"

#include "plugins/avionics/hud/aiming.h"

namespace {

bool isOnGround(const avnEngine& engine, objIObjectClass* object)
{
    return object && (object->objGetFlags() & engine.flags.ground) != 0;
}

/// The record of the selected weapon, if that is an unguided one.
const WeaponRecord* unguidedStore(const avnHUDAircraft& own)
{
    if (!objIsUnguided(own.seeker))
        return nullptr;
    auto* info = objQueryInterface<objIObjectInfoClass>(objQueryInfoObject<InfoObject::SelectedWeapon>(*own.info));
    return info ? objQueryDataRecord<WeaponRecord>(*info) : nullptr;
}

void aimAt(avnHUDContext& context, const Vector3& point)
{
    // Replaces the whole aiming state, so a later call in the same solve overrides an earlier one.
    context.aiming = {.hasSolution = true, .hasPoint = true, .point = point};
}

/// From `reference` down through the aiming point, where the middle of the texture lies, and on beyond it. With
/// `through` it also runs on beyond the reference, and is drawn whichever of the two is the higher.
void avnDrawFallLine(const avnHUDContext& context, avnHUDPainter& painter, int texture, Vector2 reference, float width,
                     bool through)
{
    const avnHUDGeometry& display = painter.geometry();
    const Vector2 aim = display.project(geoRotate(context.aiming.point, context.own.orientation));
    // Screen y grows downward, so the aiming point must lie below the reference: 500 against 300
    // draws, 300 against 300 does not.
    if (!through && !(aim.y > reference.y))
        return;
    // Points from the aim to the reference, half a display height long. Subtracting it carries the
    // line past the aim; adding it, past the reference.
    const Vector2 onward = geo2Normalize(reference - aim) * (display.height / 2);
    painter.avnDrawHUDBand(texture, aim, reference, width, 0.5f, 0);
    painter.avnDrawHUDBand(texture, aim - onward, aim, width, 1, 0.5f);
    if (through)
        painter.avnDrawHUDBand(texture, reference, reference + onward, width, 1, 1);
}

} // namespace

avnHUDLCOSClass::avnHUDLCOSClass(const avnHUDSection& section)
    : avnHUDImageClass{section},
      m_ShowsAnyWeapon{section.flag(L"ShowAnyWeapon")},
      m_FallLineTexture{section.texture(L"FallLineImage")}
{}

void avnHUDLCOSClass::avnSolveLCOS(avnHUDContext& context, avnHUDPainter* painter) const
{
    if (!m_ShowsAnyWeapon && context.own.weapon != WeaponKind::Gun)
        return;
    // Set ahead of the tests below, so that an update without a painter reports a solution too.
    context.aiming.hasSolution = true;
    if (!painter || !m_FallLineTexture || !context.own.gunSight)
        return;
    context.aiming.point = avnAimLeadingSight(context);
    avnDrawFallLine(context, *painter, m_FallLineTexture.handle(), imagePoint(*painter), m_Image.size.x, false);
}

avnHUDCCIPClass::avnHUDCCIPClass(const avnHUDSection& section)
    : avnHUDImageClass{section},
      m_HasLaserRanging{section.flag(L"LaserRanging")},
      m_FallLineTexture{section.texture(L"FallLineImage")},
      m_FallsFromFlightPath{section.flag(L"FallFromFlightPath", true)},
      m_FallsThroughFlightPath{section.flag(L"FallThroughFlightPath")},
      m_ShowsAnyWeapon{section.flag(L"ShowAnyWeapon")}
{}

void avnHUDCCIPClass::avnSolveCCIP(avnHUDContext& context, avnHUDPainter* painter) const
{
    const avnHUDAircraft& own = context.own;
    // A fallback along the gun's boresight, which a gun or store solution below overwrites.
    if (m_ShowsAnyWeapon)
        aimAt(context, avnBoresightDirection(own, context.gunBoresightAngle));
    if (own.weapon == WeaponKind::Gun) {
        if (own.gunSight && own.gunAmmunition)
            aimAt(context, avnAimGun(context, avnGetTargetAltitude(context)));
        return;
    }

    const WeaponRecord* store = unguidedStore(own);
    if (!store)
        return;
    aimAt(context, avnAimStore(context, *store, avnGetTargetAltitude(context)));
    if (!painter || store->type == WeaponType::Rocket)
        return;
    // The image's own place is the reference only when both flight path flags are off.
    const Vector2 reference = m_FallsFromFlightPath || m_FallsThroughFlightPath
                                  ? painter->geometry().project(own.flightPath())
                                  : imagePoint(*painter);
    avnDrawFallLine(context, *painter, m_FallLineTexture.handle(), reference, m_Image.size.x, m_FallsThroughFlightPath);
}

float avnHUDCCIPClass::avnGetTargetAltitude(const avnHUDContext& context) const
{
    const avnEngine& engine = context.engine;
    const int ranged = m_HasLaserRanging ? context.own.navigation->objGetSelectedTargetId() : kNoObject;
    // Without laser ranging the id is kNoObject, so no position comes back and the object is not
    // looked up. A selected target that is not on the ground falls through to the locked one, and
    // then to the ground below.
    if (const auto spot = context.detectPositionOf(ranged);
        spot && isOnGround(engine, engine.objects->objGetObject(ranged)))
        return static_cast<float>(spot->z);
    if (context.target && isOnGround(engine, context.target->object))
        return static_cast<float>(context.target->detectPosition.z);
    // At z 1500 and 1200 above the ground, this gives 300.
    return static_cast<float>(context.own.position.z - context.own.value(FloatValue::HeightAboveGround));
}

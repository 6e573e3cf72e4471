/*
 * Sets up the objects of the sortie and moves them step by step. The constructor adds them to the
 * object manager, puts the player at the start of the flight path and has the missile library wrap
 * the cruise missile. From then on `update` drives everything: it advances the clock and the
 * manager's objects, then the player, the interceptor and the bomb, which leave puffs behind them.
 * The player's motion depends on the clock alone, while the interceptor chases the cruise missile
 * and sends its damage through the world.
 */
#include "standin/run/sortie/theatre.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"

#include <stdexcept>

namespace standin {

namespace {

constexpr float kInterceptorSpeed = 950;
constexpr float kFuseRange = 15;
constexpr int kTrailPuffsPerStep = 3;
// In seconds. The depot is placed correctly only if the bomb reaches the ground within this time.
constexpr float kLongestFall = 60;

WorldPosition aloft(Vector2 offset, float height)
{
    return groundAhead(0, offset) + Vector3{0, 0, height};
}

/// `turn` is in degrees from the player's first heading.
Vector3 cruising(float turn, float speed)
{
    // The direction is level. A turn of 188 degrees nearly reverses the player's first heading, so
    // the cruise missile comes almost head-on.
    return geoFromAngles(flightAt(0).attitude.heading + turn * kRadiansPerDegree, 0) * speed;
}

// Drops a trial bomb of the same kind and from the same flight state as the real one, so that the
// depot stands where the real one will land.
WorldPosition impactPoint(float releaseTime)
{
    const FlightState release = flightAt(releaseTime);
    FallingBomb bomb{release.position, release.velocity};
    bomb.fall(kLongestFall);
    return bomb.position;
}

void giveEnemyRadar(Object& object, const wchar_t* name, float weaponRange)
{
    object.flags.set(ObjectFlag::Enemy);
    object.radar.signal = RadarSignal::Search;
    object.radar.name = name;
    object.radar.weaponRange = weaponRange;
}

} // namespace

// The initializers use the parameter `objects`, since `m_Objects` is declared after the references
// and is not yet set when they are bound.
Theatre::Theatre(ObjectManager& objects, World& world, const std::filesystem::path& missileLibrary, float bombTime)
    : m_Clearance{objects},
      player{objects.addAircraft()},
      cruiseMissile{objects.addWeapon(aloft({550, 7000}, 620), cruising(188, 230))},
      reportedAircraft{objects.addAircraft(aloft({-6500, 8000}, 7000), cruising(60, 200))},
      missileSite{objects.addGroundObject(groundAhead(0, {9000, 7000}), GroundCategory::MissileRadar)},
      depot{objects.addGroundObject(impactPoint(bombTime), GroundCategory::Gun)},
      bombStore{objects.addWeapon()},
      m_Objects{objects},
      m_World{world},
      m_MissileLibrary{missileLibrary}
{
    giveEnemyRadar(missileSite, L"Kiln", 19000);
    missileSite.radar.activityFrom = RadarSignal::Lock;
    depot.radius = 10;
    // The order matters: the player's waypoint is the depot, and `movePlayer` needs the waypoint
    // for the steering error. Wrapping comes last and may throw, in which case the destructor does
    // not run and `m_Clearance` alone removes the objects.
    equipPlayer();
    movePlayer();
    addBystanders();
    wrapCruiseMissile();
}

Theatre::~Theatre()
{
    // The wrapper has to leave the manager while it still exists, because its id comes from the
    // object itself. It is destroyed before its library is shut down.
    m_Objects.remove(cruiseMissileId());
    m_MissileLibrary->objDestroyObject(&m_Wrapper);
    m_MissileLibrary->objExitDLL();
}

void Theatre::equipPlayer()
{
    player.flags.set(ObjectFlag::Friendly);
    player.floats[FloatValue::AngleOfAttack] = kAngleOfAttack;
    player.floats[FloatValue::MinLaunchRange] = 1200;
    player.floats[FloatValue::MaxLaunchRange] = 13000;
    player.route.waypoint = depot.position;

    RadarEmissionRecord& emission = std::get<AircraftRecord>(player.record).emission;
    emission.lowestReceivedFrequency = 2;
    emission.highestReceivedFrequency = 18;
    emission.receivesActivity = 1;

    avnCameraRecord& pod = player.designatorCamera.emplace();
    pod.flags = {CameraFlag::TrackingGate1, CameraFlag::InfraredImage};
    pod.fieldOfView = 7;
    pod.gimbalLimit = 160;
    pod.trackRate = 60;
    strCopy(pod.sightTexture, L"Sight.TGA");

    // The store gets the figures that `FallingBomb` falls with, so that an aiming point computed
    // from this record fits the real fall.
    WeaponRecord& type = std::get<WeaponRecord>(bombStore.record);
    type.mass = FallingBomb::kMass;
    type.referenceArea = FallingBomb::kArea;
    type.subsonicDragCoefficient = FallingBomb::kDragCoefficient;
}

void Theatre::addBystanders()
{
    for (const Vector2 place : {Vector2{5200, 11000}, Vector2{7400, 11600}})
        m_Objects.addAircraft(aloft(place, 1100), cruising(20, 210)).flags.set(ObjectFlag::Friendly);
    giveEnemyRadar(m_Objects.addAircraft(aloft({-7000, 14000}, 1400), cruising(140, 200)), L"Skerry", 22000);
    giveEnemyRadar(m_Objects.addGroundObject(groundAhead(0, {-26000, -14000})), L"Watchman", 0);
    reportedAircraft.flags.set(ObjectFlag::Detected);
}

void Theatre::wrapCruiseMissile()
{
    cruiseMissile.flags.set(ObjectFlag::Enemy);
    cruiseMissile.ints[IntValue::WeaponLaunched] = 1;
    std::get<WeaponRecord>(cruiseMissile.record).length = 7;

    if (m_MissileLibrary && m_MissileLibrary->objInitDLL())
        m_Wrapper = m_MissileLibrary->objCreateObject(&cruiseMissile);
    // One test covers a library that did not load, one that refused to initialize and one that
    // returned no object.
    if (!m_Wrapper)
        throw std::runtime_error{"the missile library makes no object"};
    m_Wrapper->objSetFlags(m_Wrapper->objGetFlags() | m_Objects.objGetFlagMask(kObjectFlagAir));
    m_Objects.add(*m_Wrapper, Group::Aircraft);
}

void Theatre::launchInterceptor()
{
    // An offset in the player's own axes, which the transposed rotation turns into world axes.
    constexpr Vector3 kRightWing{5, 0, -2};
    interceptor = player.position + geoRotateTransposed(orientationOf(player.attitude), kRightWing);
}

void Theatre::update(float step)
{
    // The clock goes first because `movePlayer` reads it, and the manager's objects move before
    // the interceptor aims at one of them. Puffs age before new ones are added, so a new puff
    // starts at age 0.
    m_Time += step;
    m_Objects.update(step);
    movePlayer();
    for (Puff& puff : puffs)
        puff.age += step;
    moveInterceptor(step);
    moveBomb(step);

    // Once the wrapper has been made inactive, neither branch runs again, so there is a single
    // blast.
    if (cruiseMissile.active) {
        puffs.push_back({Puff::Kind::Trail, cruiseMissile.position});
    } else if (m_Wrapper->objIsActive()) {
        // The plug-in has ended its host, and it is the engine's part to take the wrapper out of play.
        m_Wrapper->objSetActive(0);
        puffs.push_back({Puff::Kind::Blast, cruiseMissile.position});
    }
}

void Theatre::movePlayer()
{
    const FlightState state = flightAt(m_Time);
    player.position = state.position;
    player.velocity = state.velocity;
    player.attitude = state.attitude;
    player.floats[FloatValue::LoadFactor] = state.loadFactor;
    player.floats[FloatValue::SteeringError] =
        geoDirectionAngles(player.route.waypoint - player.position).azimuth - state.attitude.heading;
}

void Theatre::moveInterceptor(float step)
{
    if (!interceptor)
        return;
    const WorldPosition from = *interceptor;
    // It flies straight at where the cruise missile is now, without lead. A step of 0.02 seconds
    // covers 19.
    const Vector3 way = geoNormalize(cruiseMissile.position - from) * (kInterceptorSpeed * step);
    interceptor = from + way;
    // The counter is a float so that the division gives 0, 1/3 and 2/3. The end of the step is
    // left to the first puff of the next one.
    for (float puff = 0; puff < kTrailPuffsPerStep; ++puff)
        puffs.push_back({Puff::Kind::Trail, from + way * (puff / kTrailPuffsPerStep)});

    // The plug-in tests the whole line through the two points, so it is asked only once the target is within a step.
    const bool isClose = geoLength(cruiseMissile.position - from) <= geoLength(way) + kFuseRange;
    if (isClose &&
        objQueryInterface<objIObjectCollisionClass>(m_Wrapper)->objIsSegmentNear(from, *interceptor, kFuseRange)) {
        m_World.sendDamage(cruiseMissileId(), blastDamage(player.id, *interceptor));
        interceptor.reset();
    }
}

void Theatre::moveBomb(float step)
{
    // A landed bomb is kept, since its position marks the crater, but it neither falls on nor
    // blasts twice.
    if (!bomb || bomb->hasLanded())
        return;
    bomb->fall(step);
    if (bomb->hasLanded())
        puffs.push_back({Puff::Kind::Blast, bomb->position});
}

} // namespace standin

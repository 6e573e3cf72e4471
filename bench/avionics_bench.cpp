// A whole frame of the real avionics plug-in, with the sample data file and an engine that draws nothing.

#include "bench/measure.h"
#include "core/files/file_functions.h"
#include "core/services/core_services.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"
#include "standin/graphics/recording_graphics.h"
#include "standin/plugins.h"
#include "standin/registered.h"
#include "standin/small_modules.h"
#include "standin/world/environment.h"
#include "standin/world/messages.h"
#include "standin/world/mission.h"
#include "standin/world/object_manager.h"
#include "standin/world/sounds.h"
#include "standin/world/terrain.h"
#include "standin/world/texts.h"
#include "standin/world/world.h"
#include "tests/support/allocation_counter.h"

#include <set>

using namespace standin;

namespace {

constexpr int kObjects = 200;
constexpr int kManyObjects = 2000;
constexpr int kContacts = 64;
constexpr int kTextureDisplays = 4;
constexpr int kFramesPerSecond = 60;
constexpr int kFrames = 600;
constexpr int kRuns = 10;

/// A bomb run among so many other objects, with the radar tracking while it scans and the targeting pod on.
class Flight
{
public:
    explicit Flight(int objects)
    {
        equip();
        for (int index = 0; index < objects; ++index)
            addObject(index);

        require(m_Avionics && m_Folder, "the plug-in and its data are there");
        m_Avionics->fltLoadAvionics(L"Avionics.ini");
        m_Avionics->fltSetAircraft(&m_Own);
        m_Avionics->fltHandleCommand(AvionicsCommand::NextMode);
        // A laser-guided weapon brings the pod's picture up, which then stays for the plain bombs.
        m_Own.selectWeapon(WeaponKind::LaserGuided, SeekerKind::Laser, 1, &m_Bomb);
        fly(kFramesPerSecond);
        m_Own.selectWeapon(WeaponKind::Bomb, SeekerKind::Unguided, 4, &m_Bomb);
        fly(3 * kFramesPerSecond);
        requireEverythingShown();
    }

    ~Flight() { m_Avionics->fltReleaseAvionics(); }

    double microsecondsPerFrame()
    {
        return bestSecondsFor(kRuns, [&] { fly(kFrames); }) / kFrames * 1e6;
    }

    int allocations()
    {
        const AllocationCounter counter{GetModuleHandleW(L"Tressaly.DLL")};
        fly(kFrames);
        return counter.count();
    }

private:
    void equip()
    {
        m_Graphics.recording = false;
        m_Mission.dataLinkActive = true;
        m_Own.flags.set(ObjectFlag::Friendly);
        m_Own.setMasterMode(MasterMode::AirToGround);
        m_Own.ints[IntValue::SeekerLocked] = 1;
        m_Own.cockpit.emplace().addNode(L"VDIScreen");
        avnCameraRecord& pod = m_Own.designatorCamera.emplace();
        pod.flags = {CameraFlag::TrackingGate1};
        pod.fieldOfView = 7;
        pod.gimbalLimit = 160;
        pod.trackRate = 60;
        m_Own.route.selectedTargetId = m_Objects.addGroundObject({0, 5000, 0}).id;

        WeaponRecord& bomb = std::get<WeaponRecord>(m_Bomb.record);
        bomb.mass = 250;
        bomb.referenceArea = 0.06f;
        bomb.subsonicDragCoefficient = 0.25f;
    }

    /// The first ones fill the contact table, and the others lie behind. One in nine has its radar on.
    void addObject(int index)
    {
        const float bearing = (index % kContacts - kContacts / 2 + (index < kContacts ? 0 : 180)) * kRadiansPerDegree;
        const WorldPosition place = m_Own.position + geoFromAngles(bearing, 0) * (6000 + index % 50 * 200.0f);
        Object& object = index < kContacts || index % 2 == 0 ? m_Objects.addAircraft(place, {0, -250, 0})
                                                             : m_Objects.addGroundObject({place.x, place.y, 0});
        object.flags.set(ObjectFlag::Enemy);
        if (index % 9 == 0) {
            object.radar.signal = RadarSignal::Search;
            object.radar.name = L"Watchman";
        }
    }

    void fly(int frames)
    {
        for (; frames > 0; --frames) {
            m_Avionics->fltUpdate(1.0f / kFramesPerSecond);
            m_Avionics->fltRenderDisplays();
            m_Graphics.gfxBegin2D(1);
            m_Avionics->fltDrawHUD();
            m_Graphics.gfxEnd2D();
            m_Avionics->fltUpdateWarningSound();
        }
    }

    void requireEverythingShown()
    {
        m_Graphics.recording = true;
        fly(1);
        m_Graphics.recording = false;

        std::set<int> surfaces;
        for (const DrawnQuad& quad : m_Graphics.quads)
            surfaces.insert(quad.renderTexture);
        for (const DrawnLine& line : m_Graphics.lines)
            surfaces.insert(line.renderTexture);
        require(surfaces.erase(kRenderToScreen) && surfaces.size() == kTextureDisplays, "every display is drawn");
        require(m_Graphics.quadsWith(L"Track.TGA").size() == kContacts, "the contact table is full");
        require(m_Avionics->fltGetRWRSearch(), "the warning receiver shows threats");
        require(m_Avionics->fltIsTVTracking() && m_Avionics->fltHasAimingSolution(), "the bomb is aimed");
    }

    const ScopedDirectory m_Folder{AIRCRAFT_FOLDER};
    Registered<TextManager> m_Texts;
    Registered<SoundManager> m_Sounds;
    Registered<RecordingGraphics> m_Graphics;
    Registered<ObjectManager> m_Objects;
    Registered<Terrain> m_Terrain;
    Registered<Mission> m_Mission;
    Registered<Environment> m_Environment;
    Registered<World> m_World;
    Registered<MessageSystem> m_Messages;
    Registered<FlightEngine> m_Flight;
    Object& m_Own = m_Objects.addAircraft({0, 0, 1500}, {0, 250, 0});
    Object& m_Bomb = m_Objects.addWeapon();
    AvionicsPlugin m_Avionics{TRESSALY_PATH};
};

} // namespace

int main()
{
    const ScopedCoreServices services;
    const double few = Flight{kObjects}.microsecondsPerFrame();
    const double many = Flight{kManyObjects}.microsecondsPerFrame();
    report("Avionics frame, 200 objects, 64 contacts, every display on", few, "us", Target::AtMost, 100);
    report("Avionics frame, 2,000 objects against 200", many / few, "x", Target::AtMost, kManyObjects / kObjects);
    report("Avionics, allocations in 600 frames", Flight{kObjects}.allocations(), "", Target::AtMost, 0);
}

/*
 * Flies the plug-ins with data files that have lost sections and keys and hold awkward values in
 * place of good ones. Each test keeps a sound copy of its data and, for file after file, spoils a
 * fresh copy, has it loaded and runs some frames while the world changes at random. The fixtures
 * build on `HostileRadarData`, which owns the random numbers, the enemy aircraft and `spoil`.
 * Counters kept along the way prove at the end that enough files still worked well enough to reach
 * the deeper code.
 */
#include "plugins/support/geometry/vectors.h"
#include "tests/plugins/avionics/avionics_test.h"
#include "tests/plugins/avionics/hud/full_hud.h"

#include <set>

namespace {

// Among these are values that overflow a float to infinity ("1e999"), that overflow once squared
// ("3e38"), that are denormal ("1e-44"), and that are format directives, list fragments or names
// of modes and sections. The long one is meant for fixed buffers and overflows a float too.
const std::string kHostileValues[] = {
    "",      "0",        "-0",         "1",           "2",           "-1",
    "-500",  "89.99999", "90",         "180",         "360",         "1e-30",
    "1e-44", "1e9",      "3e38",       "-3e38",       "1e999",       "-1e999",
    "nan",   "65536",    "TRUE",       ",",           "%s",          "%n%n",
    "%999f", "%*d",      "2147483647", "-2147483648", "1e999,1e999", "8,7,6,5,4",
    "%",     "ACM,",     "STT",        "TWS",         "RadarData",   std::string(400, '9'),
};

/// Fails by a crash, by one of the checked build's traps, by its time limit, or by what the fixture finds left over.
class HostileRadarData : public AvionicsTest
{
protected:
    HostileRadarData()
    {
        m_Data.addRadar();
        m_Data.addEveryRadarSymbol();
        m_Data.set("RadarFont", "TextSize=10|Color=0,1,0");
        m_Data.set("F14ACockpitData", "VDIMeshNodeName=vdi|HSIMeshNodeName=hsi|DLUpdateTime=1|RWRDisplayTime=2");
        m_Data.set("RadarData", "AvailableModes=SEARCH,TWS,STT,ACM,|GunsightRangingOnly=0|ScanBeamAngle=20|"
                                "RadarPosition=0,5,0|BoresightElevation=0|BoresightAzimuth=0|MinAltitude=50|"
                                "MinReturn=0.01|MinimumSpeed=30|AcquisitionResetPosX=0|AcquisitionResetTime=1");
        for (const char* mode : {"SEARCH", "TWS", ""}) {
            m_Data.set(std::string{"RadarDisplay"} + mode,
                       "RangeSetting=1,2,3,4|PPI=0|ScanArc=60|SearchRange=60|TrackRange=30|ElevationScale=60|"
                       "MapPPIArc=50|MapHighlightLevel=0.6|MapNoiseLevel=0.1|DisplayLimitLeft=4|"
                       "DisplayLimitRight=120|DisplayLimitTop=4|DisplayLimitBottom=120");
        }

        // Drawings are not looked at in the radar test. The HUD fixture switches this on again,
        // because its checks read the quads and texts.
        m_Graphics.recording = false;
        m_Mission.dataLinkActive = true;
        m_Own.position.z = 1500;
        m_Own.homeCarrier = placeAt(9000);
        m_Own.cockpit.emplace().addNode(L"hsi");
        m_Own.ints[IntValue::SeekerLocked] = 1;
        m_Own.floats[FloatValue::MaxLaunchRange] = 30000;
        // The first bandit sits exactly on the own aircraft, at a distance of 0. The fourth is
        // 6300 m away at -20 degrees, and the last 84.7 km away at 60 degrees, beyond the search
        // range of 60 km. `placeAt` starts from the own position, so the height must be set before
        // this.
        for (int i = 0; i < 12; ++i)
            m_Bandits.push_back(&addBandit(700.0f * i * i, 10.0f * i - 50 * (i > 2), -100.0f * i));
    }

    // A number from 0 to `count` - 1; `count` must not be 0.
    size_t below(size_t count) { return m_Random() % count; }

    void spoil(DataFile& data)
    {
        // How badly a file is spoiled varies from file to file. With a rarity of 3, one value in 3
        // is replaced and one section or key in 12 dropped; with 42 it is one in 42 and one in
        // 168. The mild files are the ones that get far into the code.
        const size_t rarity = 3 + below(40);
        std::erase_if(data.sections, [&](const auto&) { return below(4 * rarity) == 0; });
        for (auto& [section, values] : data.sections) {
            std::erase_if(values, [&](const auto&) { return below(4 * rarity) == 0; });
            for (auto& [key, value] : values) {
                if (below(rarity) == 0)
                    value = kHostileValues[below(std::size(kHostileValues))];
            }
        }
    }

    void stirTheWorld()
    {
        standin::Object& bandit = *m_Bandits[below(m_Bandits.size())];
        standin::Object& lacking = below(8) == 0 ? m_Own : bandit;
        // This replaces the object's earlier set, so it lacks one interface at a time. It stays
        // that way until it is picked again, and several objects can be lacking at once.
        lacking.missingInterfaces = {static_cast<ObjectInterface>(below(20))};
        bandit.active = below(6) != 0;
        m_Own.route.selectedTargetId = bandit.id;
        m_Own.selectWeapon(WeaponKind::RadarMissile, static_cast<SeekerKind>(10 + below(4)), below(4));
    }

    std::mt19937 m_Random{20260};
    std::vector<standin::Object*> m_Bandits;
};

// The base fixture's data is thrown away for a full HUD, but its bandits stay. The fourth is moved
// to 6000 m straight ahead, where the test can lock it.
class HostileHUDData : public HostileRadarData
{
protected:
    HostileHUDData()
    {
        m_Data = {};
        addFullHUD(m_Data);
        m_Graphics.recording = true;
        m_Own.fly(0, 200);
        m_Own.gunSight.emplace().defaultRange = 600;
        m_Own.gunAmmunition.emplace().muzzleSpeed = 1000;
        m_Bandits[3]->position = placeAt(6000);
    }

    void stirTheCockpit()
    {
        // Steps of 15 degrees from -180 to 180, so that exactly 90 degrees and upside down both
        // occur.
        const auto angle = [&] { return radians(15.0f * below(25) - 180); };
        m_Own.attitude.pitch = below(3) ? 0 : angle();
        m_Own.attitude.roll = angle();
        // In one of four steps the view is turned away from the aircraft's own attitude, and the
        // zoom below can be 0.
        m_Graphics.screen.orientation = standin::orientationOf(below(4) ? m_Own.attitude : Attitude{angle(), 0.5f, 0});
        m_Graphics.screen.zoom = below(4);
        m_Own.selectWeapon(static_cast<WeaponKind>(below(3) ? below(10) : 1),
                           static_cast<SeekerKind>(below(3) ? below(14) : 0), 2, &m_Store);
        m_Own.ints[IntValue::LandingConfiguration] = below(2);
        // A new record each time, so that nothing but the type differs from a fresh one.
        m_Store.record.emplace<WeaponRecord>().type = static_cast<WeaponType>(below(2));
    }

    // Looks at positions and texture coordinates, not at colours. It is true when nothing was
    // drawn.
    bool isAllFinite() const
    {
        return std::ranges::all_of(m_Graphics.quads, [](const standin::DrawnQuad& quad) {
            return std::ranges::all_of(quad.corners, [](const gfxQuadVertex& corner) {
                return std::ranges::all_of(std::array{corner.x, corner.y, corner.u, corner.v},
                                           [](float value) { return std::isfinite(value); });
            });
        });
    }

    standin::Object& m_Store = m_Objects.addWeapon();
};

TEST_F(HostileHUDData, NeitherCrashesNorHangsNorHandsOnANonNumber)
{
    const DataFile sound = m_Data;
    int framesWithTarget = 0;
    start();
    for (int file = 0; file < 200; ++file) {
        m_Data = sound;
        spoil(m_Data);
        // Comes after the spoiling and overwrites the radar's own keys with good ones. With a
        // spoiled radar, few files would get the lock that many symbols need.
        m_Data.addRadar();
        m_Graphics.screen.description.flags.bits = below(4);
        // The file before has left the aircraft rolled or pitched. The lock needs it level again.
        m_Own.attitude = {};
        reload();
        // This makes 1.5 s, longer than the second that one sweep of the beam takes, so the bandit
        // has been seen before the lock.
        for (int sweep = 0; sweep < 30; ++sweep)
            avionics().fltUpdate(0.05f);
        lock(*m_Bandits[3]);

        for (int step = 0; step < 8; ++step) {
            frame(0.2f);
            Vector3 aim{};
            avionics().fltGetAimingPoint(&aim);
            // `aim` starts as zero, so a file without an aiming point passes. A NaN fails, because
            // its comparison is false. The margin above 1 is for the rounding of a unit vector.
            ASSERT_TRUE(isAllFinite() && geoLength(aim) < 1.001f) << "file " << file;
            framesWithTarget += avionics().fltGetLockedTargetId() != kNoObject && m_Graphics.texts.size() > 20;
            // Stirring comes last, so the first step of each file is flown level and looking
            // ahead.
            stirTheCockpit();
        }
    }
    EXPECT_GT(framesWithTarget, 200) << "the sweep must reach the symbols that need a locked target";
}

TEST_F(HostileRadarData, NeitherCrashesNorHangs)
{
    const DataFile sound = m_Data;
    std::set<RadarMode> modesFlown;
    for (int file = 0; file < 300; ++file) {
        m_Data = sound;
        spoil(m_Data);
        // Twelve of the 300 files load a plug-in anew. As 25 leaves 1 when divided by 2 and by 3,
        // plug-in and level change every time, and each of the six pairs comes up twice: file 25
        // has level 1, file 50 level 2, file 75 level 0.
        if (file % 25 == 0) {
            m_Level = static_cast<AvionicsLevel>(file % 3);
            start(file % 2 ? PELLOMAR_PATH : TRESSALY_PATH);
        } else {
            reload();
        }

        for (int step = 0; step < 60; ++step) {
            stirTheWorld();
            avionics().fltHandleCommand(static_cast<AvionicsCommand>(25 + below(16)));
            // Frame times go from 0 to 0.27 s. The 0 would expose a division by the frame time.
            frame(below(10) * 0.03f);
            EXPECT_LE(avionics().fltGetRangeIndex(), 8);
            modesFlown.insert(avionics().fltGetRadarMode());
        }
    }
    EXPECT_EQ(modesFlown.size(), 6u) << "the sweep must reach every mode from off to the ground map";
}

class HostileWarningAndTVData : public HostileRadarData
{
protected:
    HostileWarningAndTVData()
    {
        m_Data = {};
        m_Data.addRadar();
        m_Data.addWarningReceiver("TEWS");
        m_Data.set("RWR", "SearchFlash=1|SearchFlashRate=0.2|TrackFlash=1|TrackFlashRate=0.2|LockFlash=1|"
                          "LockFlashRate=0.2|ThreatLaunchFlash=1|ThreatLaunchSAMOnly=0|FlashActivityOnLaunch=1|"
                          "ShowSearchRadar=1|LoBandsMaxFreq=4|HiBandsMinFreq=8");
        m_Data.addTVDisplay();
        m_Data.set("TVDisplayData", "OverlayTexture=frame|ApplyFilter=1|FilterMaterial=Tint|CameraViewZoomLevel=1|"
                                    "TrackingGateColor=0,1,0|GimbleAngleColor=0,1,0,1");
        m_Data.set("Tint", "DiffuseColor=0,1,0");
        m_Data.set("CameraData", "CameraFOV=5|CameraPosition=0,5,0|CameraAngles=10,-5|SightTexture=sight|DualFOV=1|"
                                 "SearchFOV=20|SearchTexture=search|BypassFilter=0|IRImage=1|SeekerGimbleLimit=30|"
                                 "MaxSeekerRange=9000|SeekerTrackRate=20|TrackingGateType=3|GimbleAngleDisplayType=2");

        // The missile doubles as the designator pod, and target point 1 is the aircraft's own
        // position, at a distance of 0.
        m_Own.designatorPod = &m_Missile;
        m_Mission.targetPoints[1] = {m_Own.position, 5};
        // Sites lie all round, 30 degrees apart, from directly at the aircraft out to 36.3 km.
        for (int i = 0; i < 12; ++i) {
            const WorldPosition place = placeAt(300.0f * i * i, 30.0f * i, -100.0f * i);
            m_Sites.push_back(&m_Objects.addGroundObject(place, static_cast<GroundCategory>(6 + i)));
        }
    }

    const std::string& hostileText() { return kHostileValues[below(std::size(kHostileValues))]; }
    // One time in three the sound value gives way to a hostile one. Text that is no number becomes
    // 0, "nan" becomes NaN and "1e999" infinity.
    float oftenHostile(float sound) { return below(3) ? sound : std::strtof(hostileText().c_str(), nullptr); }

    // The records that the engine hands over come from modders' files as well.
    void fitHostileCameras()
    {
        for (std::optional<avnCameraRecord>* slot : {&m_Own.camera, &m_Own.designatorCamera}) {
            avnCameraRecord& camera = slot->emplace();
            camera.flags.bits = m_Random();
            camera.position.y = oftenHostile(5);
            camera.angles = {oftenHostile(0), oftenHostile(0), 0};
            camera.fieldOfView = oftenHostile(5);
            camera.gimbalLimit = oftenHostile(60);
            camera.trackRate = oftenHostile(200);
            strCopy(camera.sightTexture, L"sight");
        }
        const avnCameraRecord& camera = *m_Own.camera;
        // The seeker takes over the numbers of the aircraft's camera. This has to come before the
        // reset, which destroys the record that `camera` refers to.
        m_Missile.seeker = {{}, camera.fieldOfView, camera.gimbalLimit, camera.trackRate, {}, camera.flags};
        if (below(2))
            m_Own.camera.reset();
    }

    void stirTheGround()
    {
        standin::Object& site = *m_Sites[below(m_Sites.size())];
        for (standin::Object* emitter : {&site, m_Bandits[below(m_Bandits.size())]}) {
            emitter->radar.signal = static_cast<RadarSignal>(below(6));
            // The name "0" is also a key in the threat list that the test writes.
            emitter->radar.name = below(2) ? L"0" : L"";
            emitter->radar.searchRange = oftenHostile(50000);
            emitter->radar.weaponRange = oftenHostile(0);
        }
        // The own aircraft is picked one time in eight, the missile one time in eight of the rest,
        // and otherwise the site.
        standin::Object& lacking = below(8) == 0 ? m_Own : below(8) == 0 ? m_Missile : site;
        lacking.missingInterfaces = {static_cast<ObjectInterface>(below(20))};
        m_Own.ints[IntValue::SeekerLocked] = below(2);
        m_Own.route.targetPoint = below(3);
        // Target and weapon change in about one step of eight, so that a track can last several
        // frames.
        if (below(8) == 0)
            m_Own.route.selectedTargetId = below(2) ? site.id : kNoObject;
        if (below(8) == 0)
            m_Own.selectWeapon(WeaponKind::Guided, static_cast<SeekerKind>(2 + 2 * below(6)), 1, &m_Missile);
    }

    standin::Object& m_Missile = m_Objects.addWeapon();
    std::vector<standin::Object*> m_Sites;
};

TEST_F(HostileWarningAndTVData, NeitherCrashesNorHangs)
{
    const DataFile sound = m_Data;
    int framesTracking = 0;
    int framesWarned = 0;
    for (int file = 0; file < 300; ++file) {
        m_Data = sound;
        // Goes through the five types in turn. It comes before the spoiling, so the type itself
        // can be lost.
        m_Data.addWarningReceiver(std::array{"AUDIO_ONLY", "3_RING", "VECTOR", "12_LIGHTS", "TEWS"}[file % 5]);
        spoil(m_Data);
        // Has a line with nothing around its "=", a lone "\r" as a line end, and no line end after
        // the last entry.
        writeFile("Threats.lst", "0=zero\r\n=\r\n" + hostileText() + "=" + hostileText() + "\r" + hostileText());
        fitHostileCameras();
        m_Level = static_cast<AvionicsLevel>(file % 3);
        // The level reaches the plug-in only at a `start`: files 0, 50 and 100 bring levels 0, 2
        // and 1, and the next three the same again.
        file % 50 == 0 ? start() : reload();

        for (int step = 0; step < 60; ++step) {
            stirTheGround();
            avionics().fltHandleCommand(static_cast<AvionicsCommand>(25 + below(16)));
            frame(below(10) * 0.03f);
            standin::RenderTarget view;
            avionics().fltSetupTVView(&view);
            framesTracking += avionics().fltIsTVTracking();
            framesWarned += avionics().fltGetRWRLock();
        }
    }
    EXPECT_GT(framesTracking, 500) << "the sweep must reach a TV display that tracks";
    EXPECT_GT(framesWarned, 500) << "the sweep must reach a receiver that warns";
}

} // namespace

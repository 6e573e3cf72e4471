/*
 * Checks the radar warning receiver from outside: emitters are placed around the own aircraft, the
 * avionics runs for some frames, and the drawn quads, warning lights and sounds are compared with
 * what is expected. Settings in m_Data have to be made before start() or reload(), whereas
 * emitters and the own aircraft may change between two frames. The fixture turns the result of a
 * frame into short lists of names, so that a comparison also fails on a symbol or light too many.
 */
#include "tests/plugins/avionics/avionics_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WarningReceiver : public AvionicsTest
{
protected:
    // Gives the tests a display type to start from. One that needs another type adds it before
    // start() or reload(), and the later one then counts.
    WarningReceiver() { m_Data.addWarningReceiver("3_RING"); }

    // The bearing is counted from north and not from the nose. The returned reference lets a test
    // change the signal between frames.
    standin::Object& addFighter(RadarSignal signal, float range = 10000, float bearingDegrees = 0)
    {
        standin::Object& fighter = addBandit(range, bearingDegrees);
        fighter.radar.signal = signal;
        return fighter;
    }

    standin::Object& addSite(GroundCategory category, RadarSignal signal, float range = 10000, float bearingDegrees = 0)
    {
        // The third argument is a height relative to the own aircraft, while the range is measured
        // along the ground.
        standin::Object& site = m_Objects.addGroundObject(placeAt(range, bearingDegrees, -5000), category);
        site.radar.signal = signal;
        return site;
    }

    /// The names of the lights that are lit, with blanks between.
    std::string lights()
    {
        fltIAvionicsClass& host = avionics();
        // The order of this table is the order of the names in the result, so expectations have to
        // list the lights the same way, as in "air lock search".
        const std::pair<const char*, int> all[] = {{"air", host.fltGetRWRAirThreat()},
                                                   {"spare", host.fltGetRWRSpareLight()},
                                                   {"gun", host.fltGetRWRGroundTrack()},
                                                   {"sam", host.fltGetRWRBandLight(BandLight::Sam)},
                                                   {"low", host.fltGetRWRBandLight(BandLight::Low)},
                                                   {"middle", host.fltGetRWRBandLight(BandLight::Middle)},
                                                   {"high", host.fltGetRWRBandLight(BandLight::High)},
                                                   {"launch", host.fltGetRWRLaunch()},
                                                   {"lock", host.fltGetRWRLock()},
                                                   {"search", host.fltGetRWRSearch()},
                                                   {"unknown", host.fltGetRWRUnknownThreat()}};
        std::string names;
        for (const auto& [name, lit] : all) {
            if (lit)
                names += (names.empty() ? "" : " ") + std::string{name};
        }
        return names;
    }

    /// The file names of what was drawn over the background, in order.
    std::vector<std::wstring> symbols()
    {
        std::vector<std::wstring> names;
        for (const standin::DrawnQuad& quad : m_Graphics.quads) {
            // Leaves out a texture called exactly "RWR". A background taken from a file, such as
            // Back.tga further down, stays in the list.
            if (quad.textureName != L"RWR")
                names.emplace_back(pathFindFileName(quad.textureName.c_str()));
        }
        return names;
    }

    /// Throws unless the frame drew exactly one.
    standin::DrawnQuad only(const wchar_t* texture)
    {
        const auto quads = m_Graphics.quadsWith(texture);
        // The exception ends the test here, before a check could read the place or size of a quad
        // that was not drawn.
        return quads.size() == 1 ? quads[0] : throw std::runtime_error{"Not drawn exactly once"};
    }
};

// Follows one emitter through the rings of the 3_RING display, where a search is drawn 0.8 from
// the centre, a track 0.5 and a lock 0.2.
TEST_F(WarningReceiver, FollowsAFighterFromSearchToLockAndAway)
{
    m_Own.attitude.heading = radians(90);
    standin::Object& fighter = addFighter(RadarSignal::Search, 20000, 120);
    start();

    frame();
    EXPECT_THAT(symbols(), ElementsAre(L"AirSearch"));
    // The fighter is 120 - 90 = 30 degrees to the right, so x = 0.8 * sin 30 = 0.4 and y = 0.8 *
    // cos 30 = 0.6928.
    EXPECT_THAT(only(L"AirSearch").centre(), PointNear(0.4f, 0.6928f));
    EXPECT_THAT(only(L"AirSearch").size(), PointNear(0.1f, 0.1f));
    EXPECT_EQ(lights(), "");
    EXPECT_THAT(m_Sounds.playing(), IsEmpty());

    fighter.radar.signal = RadarSignal::Track;
    // The turn moves the symbol to 120 - 210 = -90 degrees, straight to the left.
    m_Own.attitude.heading = radians(210);
    frame();
    EXPECT_THAT(symbols(), ElementsAre(L"AirTrack"));
    EXPECT_THAT(only(L"AirTrack").centre(), PointNear(-0.5f, 0));
    EXPECT_EQ(lights(), "air");
    EXPECT_THAT(m_Sounds.playing(), ElementsAre(L"TrackSound"));

    fighter.radar.signal = RadarSignal::Lock;
    // Adds the launch light, which a lock by itself leaves dark.
    fighter.radar.activityFrom = RadarSignal::Lock;
    m_Own.position = fighter.position;
    // The own aircraft is now north of the fighter and heads north, so the symbol belongs straight
    // below the centre.
    m_Own.position.y += 3000;
    m_Own.attitude.heading = 0;
    fly(1);
    EXPECT_THAT(symbols(), ElementsAre(L"AirLock"));
    EXPECT_THAT(only(L"AirLock").centre(), PointNear(0, -0.2f));
    EXPECT_THAT(only(L"AirLock").size(), PointNear(0.2f, 0.2f));
    EXPECT_EQ(lights(), "air launch lock");
    EXPECT_THAT(m_Sounds.playing(), ElementsAre(L"LockSound"));
    // The lock tone has to run on through the frames of that second. Starting it anew in each
    // frame would raise the count above 1.
    EXPECT_THAT(m_Sounds.sounds, testing::Each(testing::Field(&standin::SoundManager::Sound::timesStarted, 1)));

    // A radar whose target is some other object does not threaten the own aircraft, so symbol,
    // lights and tone all go. The fighter's own id serves as that other object.
    fighter.radar.targetId = fighter.id;
    frame();
    EXPECT_THAT(symbols(), IsEmpty());
    EXPECT_EQ(lights(), "");
    EXPECT_THAT(m_Sounds.playing(), IsEmpty());
}

TEST_F(WarningReceiver, DrawsIntoATextureThatFitsItsBackground)
{
    // A background of 100 x 50 gets a texture of 128 x 64, the next powers of two. The viewport
    // names its last pixel, hence 127 and 63 below.
    m_Graphics.textureSizes[L"RWR"] = {100, 50};
    start();
    frame();
    const standin::DrawnQuad background = only(L"RWR");
    const standin::Picture& screen = m_Graphics.textures.at(avionics().fltGetRWRTexture()).picture;
    EXPECT_EQ(std::pair(screen.width, screen.height), std::pair(128, 64));
    EXPECT_EQ(background.renderTexture, avionics().fltGetRWRTexture());
    EXPECT_EQ(std::pair(background.viewport.right, background.viewport.bottom), std::pair(127, 63));
    // The view is 2 units wide, so a pixel is 2 / 128 and the background is two pixels narrower
    // than the view. The height follows in the same way.
    EXPECT_THAT(background.size(), PointNear(2 - 4.0f / 128, 2 - 4.0f / 64));
    EXPECT_TRUE(background.inScene && background.in2D);
    EXPECT_EQ(m_Graphics.clears.size(), 1u);
    EXPECT_FALSE(m_Graphics.state().inScene);
}

TEST_F(WarningReceiver, EachTypeGivesWhatItHas)
{
    // The rows run one after another on the same avionics, so each also checks that the type
    // before it leaves nothing behind: AUDIO_ONLY comes again after TEWS and must have lost the
    // texture and the extra lights. The lower-case 3_ring counts as 3_RING, and Sonar acts like
    // NONE.
    const struct
    {
        const char* type;
        std::vector<std::wstring> symbols;
        const char* lights;
    } cases[] = {{"NONE", {}, ""},
                 {"AUDIO_ONLY", {}, "air"},
                 {"3_ring", {L"AirLock", L"GroundSearch"}, "air lock search"},
                 {"VECTOR", {L"AirLock", L"GroundSearch"}, "air lock search"},
                 {"12_LIGHTS", {L"AirLock", L"GroundSearch"}, "air lock search"},
                 {"TEWS", {L"AirLock", L"GroundSearch", L"Priority"}, "air lock search unknown"},
                 {"AUDIO_ONLY", {}, "air"},
                 {"Sonar", {}, ""}};
    addFighter(RadarSignal::Lock);
    addSite(GroundCategory::EarlyWarningRadar, RadarSignal::Search);
    start();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.type);
        m_Data.addWarningReceiver(expected.type);
        reload();
        frame();
        EXPECT_EQ(symbols(), expected.symbols);
        EXPECT_EQ(avionics().fltGetRWRTexture() == kNoTexture, expected.symbols.empty());
        EXPECT_EQ(lights(), expected.lights);
        EXPECT_EQ(m_Sounds.playing().empty(), lights().empty());
    }
}

TEST_F(WarningReceiver, GroundRadarsLightByCategorySignalAndFrequency)
{
    using enum GroundCategory;
    using enum RadarSignal;
    // The frequency of a track picks the band: 4 is still low, 8 is already high, and 4.1 and 7.9
    // are middle. A gun that tracks has a light of its own and no band, but once it locks it
    // lights sam instead. A warship keeps its search light while it tracks.
    const struct
    {
        GroundCategory category;
        RadarSignal signal;
        float frequency;
        const wchar_t* symbol;
        const char* lights;
    } cases[] = {{EarlyWarningRadar, Search, 3, L"GroundSearch", "search"},
                 {Warship, Search, 3, L"GroundSearch", "search"},
                 {MissileRadar, Search, 3, L"GroundSearch", ""},
                 {EarlyWarningRadar, Track, 3, L"GroundTrack", ""},
                 {Gun, Track, 3, L"GroundTrack", "gun"},
                 {MobileGun, TrackWhileScan, 3, L"GroundTrack", "gun"},
                 {MissileRadar, Track, 4, L"GroundTrack", "sam low"},
                 {MissileLauncher, Track, 4.1f, L"GroundTrack", "sam middle"},
                 {MobileMissileLauncher, Track, 8, L"GroundTrack", "sam high"},
                 {Warship, Track, 7.9f, L"GroundTrack", "sam middle search"},
                 {Gun, RadarSignal::Lock, 9, L"GroundLock", "sam high lock"}};
    start();
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        standin::Object& site = addSite(expected.category, expected.signal);
        site.radar.trackFrequency = expected.frequency;
        frame();
        EXPECT_THAT(symbols(), ElementsAre(expected.symbol));
        EXPECT_EQ(lights(), expected.lights);
        // Sites pile up in the mission. Left active, this one would add its symbol and lights to
        // those of the next row.
        site.active = false;
    }
}

TEST_F(WarningReceiver, MayHideEarlyWarningRadarsAndKeepTheLockLightForSAMs)
{
    // The first setting takes away the symbol of a searching early warning radar but not its
    // search light. The second keeps the lock light dark for the fighter, whose symbol and air
    // light remain.
    m_Data.set("RWR", "ShowSearchRadar=FALSE|ThreatLaunchSAMOnly=TRUE");
    addFighter(RadarSignal::Lock);
    addSite(GroundCategory::EarlyWarningRadar, RadarSignal::Search);
    // A site without a data record gets no symbol here either.
    addSite(GroundCategory::Gun, RadarSignal::Search).record = std::monostate{};
    start();
    frame();
    EXPECT_THAT(symbols(), ElementsAre(L"AirLock"));
    EXPECT_EQ(lights(), "air search");

    // A warship that searches is still drawn, and so is an early warning radar once it locks. That
    // lock comes from the ground, so it may light the lock light.
    addSite(GroundCategory::Warship, RadarSignal::Search);
    addSite(GroundCategory::EarlyWarningRadar, RadarSignal::Lock);
    frame();
    EXPECT_THAT(symbols(), ElementsAre(L"AirLock", L"GroundSearch", L"GroundLock"));
    EXPECT_EQ(lights(), "air sam high lock search");
}

TEST_F(WarningReceiver, PassesOverWhatCannotBeHeard)
{
    // Each emitter below fails one condition, and they share a frame, so a condition dropped from
    // the receiver shows up as a symbol. The own radar is among them because the aircraft must not
    // be warned of itself.
    start();
    m_Own.radar.signal = RadarSignal::Lock;
    addFighter(RadarSignal::Lock).active = false;
    addFighter(RadarSignal::Lock).radar.strength = 0;
    addFighter(RadarSignal::Lock).flags.clear(standin::ObjectFlag::Targetable);
    addFighter(RadarSignal::Lock).missingInterfaces = {ObjectInterface::Detect};
    addSite(GroundCategory::Gun, RadarSignal::Lock).missingInterfaces = {ObjectInterface::Detect};
    // Here the signal is made from the bare number 5. The fighter after it searches normally but
    // is 2000 km away.
    addFighter(RadarSignal{5});
    addFighter(RadarSignal::Search, 2e6f);
    frame();
    EXPECT_THAT(symbols(), IsEmpty());
    EXPECT_EQ(lights(), "");
    EXPECT_THAT(m_Sounds.playing(), IsEmpty());
}

TEST_F(WarningReceiver, HearsOnlyItsOwnBandsAtTheRealisticLevel)
{
    RadarEmissionRecord& bands = std::get<AircraftRecord>(m_Own.record).emission;
    bands.lowestReceivedFrequency = 2;
    bands.highestReceivedFrequency = 10;
    standin::Radar& radar = addFighter(RadarSignal::Lock).radar;
    // The tone is the same in each call: the bands decide about symbols and lights, while the lock
    // tone sounds even when nothing is shown.
    const auto expectShown = [&](const std::vector<std::wstring>& expectedSymbols, const char* expectedLights) {
        frame();
        EXPECT_EQ(symbols(), expectedSymbols);
        EXPECT_EQ(lights(), expectedLights);
        EXPECT_THAT(m_Sounds.playing(), ElementsAre(L"LockSound"));
    };

    radar.lockFrequency = 12;
    start();
    expectShown({L"AirLock"}, "air lock");
    m_Level = AvionicsLevel::Realistic;
    // From here on the bands count. The lock signal at 12 lies above the limit of 10, so the
    // fighter is shown by its track signal instead.
    start();
    expectShown({L"AirTrack"}, "air");
    // Now the track signal is below the band as well, which leaves nothing to show. Frequencies of
    // exactly 2 and 10 are still received, as the next step checks.
    radar.trackFrequency = 1.9f;
    expectShown({}, "");
    radar.trackFrequency = 2;
    radar.lockFrequency = 10;
    expectShown({L"AirLock"}, "air lock");

    // Activity needs more than a frequency within the band: until receivesActivity is 1, the
    // fighter is shown as merely tracking and the launch light stays dark.
    radar.activityFrom = RadarSignal::Lock;
    expectShown({L"AirTrack"}, "air");
    bands.receivesActivity = 1;
    expectShown({L"AirLock"}, "air launch lock");

    // An aircraft without a data record has no bands, and does not inherit those of the one before.
    radar.lockFrequency = 50;
    standin::Object& plain = m_Objects.addAircraft(m_Own.position);
    plain.record = std::monostate{};
    avionics().fltSetAircraft(&plain);
    expectShown({L"AirLock"}, "air launch lock");
}

TEST_F(WarningReceiver, FlashesEachThreatLevelAtItsOwnRate)
{
    // A rate is the length of a phase in seconds: lit for that long, then dark for as long.
    m_Data.set("RWR", "SearchFlash=TRUE|SearchFlashRate=0.5|TrackFlash=TRUE|TrackFlashRate=1|"
                      "LockFlash=TRUE|LockFlashRate=0.25");
    addFighter(RadarSignal::Lock);
    addSite(GroundCategory::EarlyWarningRadar, RadarSignal::Search);
    addSite(GroundCategory::Gun, RadarSignal::Track);
    start();

    // The readings fall at 0.125, 0.375, 0.625 and 1.125 s, away from the edges of the phases. The
    // lock is dark in the second, as 0.375 / 0.25 lies in phase 1, the search in the third and the
    // track in the fourth.
    fly(0.125f);
    EXPECT_THAT(symbols(), ElementsAre(L"AirLock", L"GroundSearch", L"GroundTrack"));
    EXPECT_EQ(lights(), "air gun lock search");
    fly(0.25f);
    EXPECT_THAT(symbols(), ElementsAre(L"GroundSearch", L"GroundTrack"));
    EXPECT_EQ(lights(), "air gun search");
    fly(0.25f);
    EXPECT_THAT(symbols(), ElementsAre(L"AirLock", L"GroundTrack"));
    EXPECT_EQ(lights(), "air gun lock");
    fly(0.5f);
    EXPECT_THAT(symbols(), ElementsAre(L"AirLock", L"GroundSearch"));
    // The gun light stays on while the track symbol is dark, unlike the lock and search lights,
    // which go out with their symbols.
    EXPECT_EQ(lights(), "air gun lock search");
    EXPECT_THAT(m_Sounds.playing(), ElementsAre(L"LockSound"));
}

TEST_F(WarningReceiver, ALockMayFlashTheLightOfItsOwnKindInstead)
{
    // The lock light is held steady, and the light for the kind of emitter that locks, air or sam,
    // flashes in its place. A TrackFlashRate of 0 means no flashing, even with TrackFlash=TRUE.
    m_Data.set("RWR", "LockFlash=TRUE|LockFlashRate=0.25|ThreatLaunchFlash=FALSE|FlashActivityOnLaunch=TRUE|"
                      "TrackFlash=TRUE|TrackFlashRate=0");
    standin::Object& fighter = addFighter(RadarSignal::Lock);
    standin::Object& site = addSite(GroundCategory::MissileRadar, RadarSignal::Track);
    start();
    fly(0.375f);
    EXPECT_EQ(lights(), "sam high lock");
    EXPECT_THAT(symbols(), ElementsAre(L"GroundTrack"));

    // The site now locks and the fighter tracks, still within the dark phase from 0.25 to 0.5 s.
    // So sam goes out, but the band light beside it does not.
    std::swap(fighter.radar, site.radar);
    frame();
    EXPECT_EQ(lights(), "air high lock");
    EXPECT_THAT(symbols(), ElementsAre(L"AirTrack"));
    fly(0.25f);
    EXPECT_EQ(lights(), "air sam high lock");
}

TEST_F(WarningReceiver, AStrobeRunsFromTheCentreAsFarAsTheSignalIsStrong)
{
    m_Data.addWarningReceiver("VECTOR");
    standin::Radar& radar = addFighter(RadarSignal::Track, 10000, -30).radar;
    start();
    // The lengths fit strength / 100, held between 0.1 and 1: 60 gives 0.6, 1 is raised to 0.1 and
    // 500 is cut to 1.
    for (const auto& [strength, length] : {std::pair{60.0f, 0.6f}, {1.0f, 0.1f}, {500.0f, 1.0f}}) {
        radar.strength = strength;
        frame();
        const standin::DrawnQuad strobe = only(L"AirTrack");
        // The centre lies half the length out along the bearing, which puts the inner end of the
        // strobe at the centre of the scope. At full length, x = -0.5 * sin 30 = -0.25.
        EXPECT_THAT(strobe.centre(), PointNear(-0.25f * length, 0.433f * length));
        EXPECT_THAT(strobe.size(), PointNear(1, length));
        EXPECT_NEAR(strobe.angle(), radians(-30), 1e-4f);
    }
}

TEST_F(WarningReceiver, ATEWSPlacesEmittersByTheirReachAndMarksTheWorst)
{
    m_Data.addWarningReceiver("TEWS");
    // Each is at half its reach, which is 0.1 + 0.8 * (1/2 + 1/4) / 2 = 0.4 out, unless it is moved.
    standin::Object& fighter = addFighter(RadarSignal::Search, 20000, 90);
    // Being half way at 20000, the fighter has a reach of 40000 and not the 200000 given here. In
    // the same way the missile site reaches 16000 and the search radar 10000.
    fighter.radar.searchRange = 200000;
    standin::Object& site = addSite(GroundCategory::MissileRadar, RadarSignal::Track, 8000, 180);
    site.radar.weaponRange = 20000;
    addSite(GroundCategory::EarlyWarningRadar, RadarSignal::Search, 5000, -90).radar.searchRange = 20000;
    // North stays up, whichever way the aircraft flies.
    m_Own.attitude.heading = radians(60);
    start();
    frame();
    EXPECT_THAT(only(L"AirSearch").centre(), PointNear(0.4f, 0));
    EXPECT_THAT(only(L"GroundTrack").centre(), PointNear(0, -0.4f));
    EXPECT_THAT(only(L"GroundSearch").centre(), PointNear(-0.4f, 0));

    fighter.position = placeAt(100000, 90);
    site.position = placeAt(12000, 180);
    frame();
    // Beyond its reach an emitter is held at 0.1 + 0.8 * (1 + 1) / 2 = 0.9. The site, at 12000 of
    // 16000, comes to 0.1 + 0.8 * (0.75 + 0.5625) / 2 = 0.625.
    EXPECT_THAT(only(L"AirSearch").centre(), PointNear(0.9f, 0));
    EXPECT_THAT(only(L"Priority").centre(), PointNear(0, -0.625f));
    EXPECT_THAT(only(L"Priority").size(), PointNear(0.2f, 0.2f));

    // A lock outranks a track, even from the rim. When both lock, the marker returns to the site,
    // which is deeper within its reach.
    fighter.radar.signal = RadarSignal::Lock;
    frame();
    EXPECT_THAT(only(L"Priority").centre(), PointNear(0.9f, 0));

    site.radar.signal = RadarSignal::Lock;
    frame();
    EXPECT_THAT(only(L"Priority").centre(), PointNear(0, -0.625f));
}

TEST_F(WarningReceiver, ATEWSNamesTheRadarsOfItsLibrary)
{
    m_Data.addWarningReceiver("TEWS");
    m_Data.set("RWR", "PriorityTexture=");
    // The lines are, in order, one without an equals sign, one without a file, one whose texture
    // fails to load, the one that counts, and a later entry that must not replace it. Names match
    // whatever their case.
    writeFile("Threats.lst", "No symbol\r\nBare=\r\nOwl Eye=Gone.tga\r\nOwl Eye=Owl.tga\r\nowl eye=Late.tga\r\n");
    m_Graphics.missingTextures = {m_Flight.aircraftFolder + L"\\Gone.tga"};
    standin::Radar& radar = addFighter(RadarSignal::Track).radar;
    start();

    radar.name = L"OWL EYE";
    frame();
    EXPECT_THAT(symbols(), ElementsAre(L"Owl.tga"));
    EXPECT_EQ(lights(), "air");
    radar.signal = RadarSignal::Lock;
    frame();
    EXPECT_THAT(symbols(), ElementsAre(L"MissileActivity", L"Owl.tga"));

    // None of these finds a symbol, and "Owl" shows that the beginning of a name is not enough.
    // The radar then gets the common lock symbol and the unknown light.
    for (const wchar_t* name : {L"Bare", L"No symbol", L"Owl", L""}) {
        radar.name = name;
        frame();
        EXPECT_THAT(symbols(), ElementsAre(L"AirLock"));
        EXPECT_EQ(lights(), "air lock unknown");
    }
}

TEST_F(WarningReceiver, AHarmlessEmitterIsShownButLightsNothingAndHasNoPriority)
{
    // TEWS has both a priority marker and an unknown light, so their absence here is due to the
    // friendly flag.
    m_Data.addWarningReceiver("TEWS");
    addFighter(RadarSignal::Lock).flags.set(standin::ObjectFlag::Friendly);
    start();
    frame();
    EXPECT_THAT(symbols(), ElementsAre(L"AirLock"));
    EXPECT_EQ(lights(), "");
}

TEST_F(WarningReceiver, TakesTexturesFromTheAircraftFolderWhenTheCurrentOneLacksThem)
{
    const auto writeImage = [](const char* path, char width) {
        // Builds a small TGA image: a header of 18 bytes, then 4 bytes for each pixel. Byte 2
        // stands for uncompressed true colour, bytes 12 and 14 hold width and height, and byte 16
        // the bits per pixel.
        std::string file(18 + 4 * width, '\0');
        file[2] = 2;
        file[12] = width;
        file[14] = 1;
        file[16] = 32;
        writeFile(path, file);
    };
    m_Graphics.readsTextureFiles = true;
    m_Flight.aircraftFolder = m_Scratch.path() / "Plane";
    m_Data.set("TextureData", "RWRTexture=Back.tga");
    m_Data.set("RWR", "AirLockTexture=Lock.tga");
    writeImage("Plane/Lock.tga", 1);
    addFighter(RadarSignal::Lock);
    start();
    frame();
    // Back.tga is in neither folder yet. Without a background there is no texture to draw into, so
    // even the lock symbol is missing, but the lights still work.
    EXPECT_EQ(avionics().fltGetRWRTexture(), kNoTexture);
    EXPECT_THAT(symbols(), IsEmpty());
    EXPECT_EQ(lights(), "air lock");

    writeImage("Back.tga", 4);
    // The widths tell the two files apart: the 4 of the current folder has to win over the 8 of
    // the aircraft folder.
    writeImage("Plane/Back.tga", 8);
    reload();
    frame();
    EXPECT_THAT(symbols(), ElementsAre(L"Back.tga", L"Lock.tga"));
    EXPECT_EQ(m_Graphics.textures.at(avionics().fltGetRWRTexture()).picture.width, 4);
    // Relative paths depend on the working folder, so the search for textures must leave it as it
    // was.
    EXPECT_EQ(std::filesystem::current_path(), m_Scratch.path());
}

TEST_F(WarningReceiver, ALockTakesTheHSIFromTheRadarForAWhile)
{
    m_Data.addRadar();
    m_Data.set("F14ACockpitData", "HSIMeshNodeName=hsi|RWRDisplayTime=1");
    // Refers to the texture slot of the cockpit node itself, so each check reads what the HSI
    // shows at that moment.
    const int& shown = m_Own.cockpit.emplace().addNode(L"hsi").stages[0].texture;
    standin::Radar& radar = addFighter(RadarSignal::Track).radar;
    start();
    fly(0.1f);
    EXPECT_EQ(shown, avionics().fltGetRadarTexture());

    radar.signal = RadarSignal::Lock;
    fly(0.1f);
    radar.signal = RadarSignal::Off;
    // The display time of 1 s runs from the end of the lock: after 0.9 s the receiver still has
    // the HSI, after 1.1 s the radar has it back.
    fly(0.9f);
    EXPECT_EQ(shown, avionics().fltGetRWRTexture());
    fly(0.2f);
    EXPECT_EQ(shown, avionics().fltGetRadarTexture());
}

TEST_F(WarningReceiver, TheLockToneBeatsTheTrackToneAndEndsWithTheAvionics)
{
    addFighter(RadarSignal::Lock);
    addFighter(RadarSignal::Track);
    start();
    frame();
    EXPECT_THAT(m_Sounds.playing(), ElementsAre(L"LockSound"));

    // The tone that this rendering calls for must not return with the update that follows the
    // stop. It takes another frame to bring it back.
    avionics().fltRenderDisplays();
    avionics().fltStopWarningSound();
    EXPECT_THAT(m_Sounds.playing(), IsEmpty());
    avionics().fltUpdateWarningSound();
    EXPECT_THAT(m_Sounds.playing(), IsEmpty());

    frame();
    EXPECT_THAT(m_Sounds.playing(), ElementsAre(L"LockSound"));
    avionics().fltReleaseAvionics();
    EXPECT_THAT(m_Sounds.playing(), IsEmpty());
}

} // namespace

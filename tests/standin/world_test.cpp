#include "plugins/support/geometry/angles.h"
#include "tests/support/engine_test.h"

using namespace standin;
using testing::ElementsAre;

namespace {

class StandinWorld : public EngineTest
{
};

std::vector<int> g_Enumerated;

TEST_F(StandinWorld, EnumerationGoesByGroupAndFlags)
{
    const int listed = m_Objects.addAircraft().id;
    m_Objects.addAircraft().flags.clear(ObjectFlag::Targetable);
    m_Objects.remove(m_Objects.addAircraft().id);
    m_Objects.addGroundObject();

    objEnumerateGroup(m_Objects, m_Objects.objGetGroupId(kAircraftGroupName),
                      m_Objects.objGetFlagMask(kObjectFlagTargetable), [](objIObjectClass* object, void*) {
                          g_Enumerated.push_back(object->objGetId());
                          return 0;
                      });
    EXPECT_THAT(g_Enumerated, ElementsAre(listed));
}

TEST_F(StandinWorld, AnObjectAnswersThroughItsInterfaces)
{
    Object& aircraft = m_Objects.addAircraft({0, 0, 3000}, {200, 0, 0});
    aircraft.missingInterfaces = {ObjectInterface::Detect};
    aircraft.floats[FloatValue::HeightAboveGround] = 500;
    aircraft.gunSight.emplace().maxRange = 900;
    m_Objects.update(2);

    WorldPosition position{};
    objQueryInterface<objIObjectCoreClass>(m_Objects, aircraft.id)->objGetPosition(&position);
    EXPECT_EQ(position, (WorldPosition{400, 0, 3000}));
    objIObjectInfoClass& info = *objQueryInterface<objIObjectInfoClass>(&aircraft);
    EXPECT_FLOAT_EQ(info.objGetHeading(), kHalfPi);
    EXPECT_EQ(info.objGetFloatValue(FloatValue::Altitude), 3000);
    EXPECT_EQ(info.objGetFloatValue(FloatValue::HeightAboveGround), 500);
    EXPECT_EQ(objQueryInfoObject<InfoObject::GunSight>(info)->maxRange, 900);
    EXPECT_EQ(objQueryInfoObject<InfoObject::Cockpit>(info), nullptr);
    EXPECT_EQ(objQueryDataRecord<AircraftRecord>(info), &std::get<AircraftRecord>(aircraft.record));
    EXPECT_EQ(objQueryInterface<objIObjectDetectClass>(&aircraft), nullptr);
}

TEST_F(StandinWorld, TheOrientationReadsBackAsTheAttitude)
{
    const Attitude read = geoAnglesFromMatrix(orientationOf({.pitch = 0.3f, .heading = -2, .roll = 1}));
    EXPECT_NEAR(read.pitch, 0.3, 1e-5);
    EXPECT_NEAR(read.heading, -2, 1e-5);
    EXPECT_NEAR(read.roll, 1, 1e-5);
}

TEST_F(StandinWorld, EachObjectGetsItsOwnDamageInOrder)
{
    m_World.sendDamage(5, pointDamage(1));
    m_World.sendDamage(6, pointDamage(2));
    m_World.sendDamage(5, blastDamage(3));
    std::vector<int> sources;
    for (wldDamageMessage message; m_World.wldGetDamageMessage(5, &message);)
        sources.push_back(message.sourceId);
    EXPECT_THAT(sources, ElementsAre(1, 3));
}

TEST_F(StandinWorld, ARayEndsWhereItMeetsTheGround)
{
    m_Terrain.groundHeight = 100;
    WorldPosition hit{};
    EXPECT_TRUE(m_Terrain.terIntersectRay({0, 4000, 101}, {0, 0, 1100}, &hit));
    EXPECT_FALSE(m_Terrain.terIntersectRay({0, 4000, -2900}, {0, 0, 1100}, &hit));
    EXPECT_EQ(hit, (WorldPosition{0, 1000, 100}));
}

TEST_F(StandinWorld, TheAtmosphereMatchesThePublishedTable)
{
    const struct
    {
        float altitude, density, speedOfSound;
    } rows[] = {{0, 1.225f, 340.3f}, {5000, 0.7361f, 320.5f}, {11000, 0.3639f, 295.1f}, {20000, 0.0880f, 295.1f}};
    for (const auto& row : rows) {
        m_Environment.envSetAltitude(row.altitude);
        EXPECT_NEAR(m_Environment.envGetAirDensity(), row.density, 1e-4) << row.altitude;
        EXPECT_NEAR(m_Environment.envGetSpeedOfSound(), row.speedOfSound, 0.1) << row.altitude;
    }
}

TEST_F(StandinWorld, AMessageFromAStringTableIsFormattedWithItsArguments)
{
    writeFile(L"Texts/Radar.str", "[Strings]\r\n7=%s 100%% at %3d, %.1f\r\n");
    m_Texts.folder = L"Texts";
    EXPECT_TRUE(m_Texts.txtLoadTable(L"Radar.str"));
    m_Messages.msgShowMessage(m_Texts.txtGetStringByNumber(L"RADAR.STR", 7), L"TWS", 40, 2.5);
    m_Texts.txtUnloadTable(L"radar.str");
    EXPECT_THAT(m_Messages.shown, ElementsAre(L"TWS 100% at  40, 2.5"));
}

} // namespace

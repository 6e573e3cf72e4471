/*
 * Tests a missile object library by wrapping one missile around a simulated weapon, its host. The
 * fixture loads the library, creates the missile from the host and registers it with the object
 * fake, so that damage sent by id can find it. Tests change the host, send damage or ask through
 * the missile's interfaces, and objUpdate is the step in which damage and world cell changes take
 * effect. TearDown destroys the missile before it shuts the library down.
 */
#include "tests/support/engine_test.h"

namespace {

using standin::ObjectFlag;

constexpr int kShooter = 77;
// Far enough out that a float could not hold a metre's difference.
constexpr WorldPosition kHostPosition{4e7, 0, 300};

constexpr WorldPosition fromHost(double x, double y)
{
    return {kHostPosition.x + x, kHostPosition.y + y, kHostPosition.z};
}

/// The real library, with one missile around an enemy weapon of 10 m that is in flight.
class Missile : public EngineTest
{
protected:
    // The host gets its values before the missile is created around it, and the library must be
    // initialised before it can create anything.
    void SetUp() override
    {
        m_Host.flags = {ObjectFlag::Enemy, ObjectFlag::Missile};
        m_Host.infoId = 5;
        m_Host.ints[IntValue::WeaponLaunched] = 1;
        std::get<WeaponRecord>(m_Host.record).length = 10;

        ASSERT_TRUE(m_Library);
        ASSERT_TRUE(m_Library->objInitDLL());
        m_Missile = m_Library->objCreateObject(&m_Host);
        ASSERT_NE(m_Missile, nullptr);
        m_Objects.add(*m_Missile, standin::Group::Weapons);
    }

    void TearDown() override
    {
        // GoogleTest runs TearDown even after a failed SetUp, when there may be no missile to
        // destroy.
        if (!m_Missile)
            return;
        // Taken beforehand because destroying the object also sets the pointer to null.
        const auto address = reinterpret_cast<uintptr_t>(m_Missile);
        EXPECT_EQ(m_Library->objDestroyObject(&m_Missile), address);
        EXPECT_EQ(m_Missile, nullptr);
        m_Library->objExitDLL();
    }

    template <typename Interface>
    Interface& missile()
    {
        return *objQueryInterface<Interface>(m_Missile);
    }

    // The update after sending gives the missile its turn to deal with the message.
    void deliver(const wldDamageMessage& message)
    {
        m_World.sendDamage(m_Missile->objGetId(), message);
        m_Missile->objUpdate(0.1f);
    }

    /// Seeds the random table so that its next draw out of 100 is `draw`.
    static void rigDraw(int draw)
    {
        uint32_t seed = 0;
        do
            g_Binding.random->rndSeed(++seed);
        while (g_Binding.random->rndGetInt(100) != draw);
        g_Binding.random->rndSeed(seed);
    }

    standin::Object& m_Host = m_Objects.addWeapon(kHostPosition, {0, 250, 0});
    standin::ObjectLibraryPlugin m_Library{MERROWGATE_PATH};
    objIObjectClass* m_Missile = nullptr;
};

TEST_F(Missile, TakesOnlyItsHostsSideAndBecomesTargetable)
{
    m_Missile->objSetFlags(standin::ObjectFlags{ObjectFlag::Friendly, ObjectFlag::Air}.bits);
    m_Missile->objInitialize(&m_Host);
    // The side is replaced by the host's, Air stays and Targetable is added. The host's own
    // Missile flag is not copied.
    EXPECT_EQ(standin::flagsOf(*m_Missile),
              (standin::ObjectFlags{ObjectFlag::Enemy, ObjectFlag::Air, ObjectFlag::Targetable}));
}

TEST_F(Missile, EveryInterfaceLeadsToTheOthers)
{
    void* found = nullptr;
    EXPECT_EQ(missile<objIObjectDetectClass>().objGetInterface(ObjectInterface::Object, &found), 1);
    EXPECT_EQ(found, m_Missile);
    EXPECT_EQ(missile<objIObjectDamageClass>().objGetInterface(ObjectInterface::SimpleObject, &found), 1);
    // The pointer still holds the last answer, so the null shows that a refused request clears it.
    EXPECT_EQ(missile<objIObjectCoreClass>().objGetInterface(ObjectInterface::Mount, &found), 0);
    EXPECT_EQ(found, nullptr);

    EXPECT_EQ(objQueryInterface<objIObjectDLLClass>(m_Missile), m_Library.get());
    m_Library->objDeactivateDLL();
    EXPECT_EQ(objQueryInterface<objIObjectDLLClass>(m_Missile), nullptr);
}

TEST_F(Missile, AnswersForItsHostAndWithDefaultsWithoutOne)
{
    auto& info = missile<objIObjectInfoClass>();
    // The host reports its speed under WeaponMach, while the missile answers the same number under
    // Mach.
    m_Host.floats[FloatValue::WeaponMach] = 0.7f;
    WorldPosition position{};
    missile<objIObjectDetectClass>().objGetDetectPosition(&position);
    EXPECT_EQ(position, kHostPosition);
    EXPECT_EQ(info.objGetFloatValue(FloatValue::Mach), 0.7f);
    EXPECT_EQ(info.objGetFloatValue(FloatValue::LoadFactor), 0);
    EXPECT_EQ(info.objGetIntValue(IntValue::IsMissile), 1);

    // From here on the host still exists, but the missile may no longer ask it.
    m_Missile->objDetach();
    position = {};
    missile<objIObjectCoreClass>().objGetPosition(&position);
    EXPECT_EQ(position, WorldPosition{});
    EXPECT_EQ(info.objGetFloatValue(FloatValue::Mach), 0);
    EXPECT_FALSE(missile<objIObjectCollisionClass>().objIsPointInside(kHostPosition));
}

TEST_F(Missile, IsHitWithinHalfItsLength)
{
    auto& collision = missile<objIObjectCollisionClass>();
    // Half of 10 m is 5 m, and the limit itself counts as a hit. A margin is added to it: 5 + 1
    // covers 5.5, and 5 + 2 covers the segment that passes at 6.
    EXPECT_TRUE(collision.objIsPointInside(fromHost(5, 0)));
    EXPECT_FALSE(collision.objIsPointInside(fromHost(5.5, 0)));
    EXPECT_TRUE(collision.objIsPointNear(fromHost(5.5, 0), 1));
    EXPECT_FALSE(collision.objIsSegmentHitting(fromHost(6, -20), fromHost(6, 20)));
    EXPECT_TRUE(collision.objIsSegmentNear(fromHost(6, -20), fromHost(6, 20), 2));

    WorldPosition hit{};
    EXPECT_TRUE(collision.objGetSegmentHit(fromHost(4, 50), fromHost(4, 90), &hit));
    EXPECT_EQ(hit, fromHost(4, 90));
}

TEST_F(Missile, PointDamageEndsTheHostOnADrawOf20OrLess)
{
    rigDraw(21);
    deliver(standin::pointDamage(kShooter));
    EXPECT_EQ(m_Host.timesEnded, 0);

    rigDraw(20);
    deliver(standin::pointDamage(kShooter));
    // One more update must not end the host a second time.
    m_Missile->objUpdate(0.1f);
    EXPECT_EQ(m_Host.timesEnded, 1);
}

TEST_F(Missile, AnyBlastButItsOwnEndsTheHostOnceItIsActive)
{
    // A blast is the missile's own when its source is the host's info id, here 5.
    deliver(standin::blastDamage(m_Host.infoId));
    EXPECT_EQ(m_Host.timesEnded, 0);

    m_Missile->objSetInactive(1);
    deliver(standin::blastDamage(kShooter));
    // An inactive missile takes the message from the queue and remembers the hit, so the host ends
    // on the first update after activation.
    EXPECT_TRUE(m_World.pendingDamage.empty());
    EXPECT_EQ(m_Host.timesEnded, 0);

    m_Missile->objSetActive(1);
    m_Missile->objUpdate(0.1f);
    EXPECT_EQ(m_Host.timesEnded, 1);
}

TEST_F(Missile, KeepsItsWorldCellWhileInFlight)
{
    m_Missile->objUpdate(0.1f);
    m_Missile->objUpdate(0.1f);
    m_Host.ints[IntValue::WeaponDetonated] = 1;
    m_Missile->objUpdate(0.1f);
    // Three updates give a count of 2, since the one after detonation no longer reports a cell.
    EXPECT_THAT(m_World.cellUpdate, testing::FieldsAre(2, m_Missile, kHostPosition, standin::World::kCell));
}

TEST_F(Missile, FliesAndIsShotDownWithoutAWorldManager)
{
    // The library must let go of the world manager first. The second objInitDLL then fails for
    // want of it, yet the existing missile has to keep working.
    m_Library->objExitDLL();
    m_World.unregister();
    EXPECT_FALSE(m_Library->objInitDLL());

    m_Missile->objUpdate(0.1f);
    // Called directly, as there is no world left to deliver a message.
    missile<objIObjectDamageClass>().objApplyBlastDamage({}, 1, 1, 0, kShooter, 0, 0, 0);
    m_Missile->objUpdate(0.1f);
    EXPECT_EQ(m_Host.timesEnded, 1);
    EXPECT_EQ(m_World.cellUpdate.count, 0);
}

using MissileLibrary = EngineTest;

// Uses the plain fixture, because Missile holds a library of its own that would keep the module
// loaded. Leaving the inner scope without objExitDLL must still release everything.
TEST_F(MissileLibrary, UnloadsWithEverythingReleasedEvenInMidFlight)
{
    {
        const standin::ObjectLibraryPlugin library{MERROWGATE_PATH};
        ASSERT_TRUE(library && library->objInitDLL());
        EXPECT_THAT(heldInterfaces(), testing::ElementsAre(L"WLD"));
        EXPECT_EQ(g_InterfaceManager.intGetReferenceCount(L"MEM"), 1);
    }
    EXPECT_EQ(g_InterfaceManager.intGetReferenceCount(L"MEM"), 0);
    EXPECT_EQ(GetModuleHandleW(L"Merrowgate.DLL"), nullptr);
}

} // namespace

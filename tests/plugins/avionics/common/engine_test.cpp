/*
 * Checks that a walk over the targetable objects of a group can run inside another walk over the
 * same group. The fixture fetches the engine's interfaces before the test and gives them back
 * after it.
 */
#include "tests/support/engine_test.h"

#include "plugins/avionics/common/engine.h"

#include <functional>

namespace {

using testing::UnorderedElementsAre;

class AvionicsEngine : public EngineTest
{
protected:
    AvionicsEngine() { avnGetEngineInterfaces(m_Engine); }
    ~AvionicsEngine() override { avnReleaseEngineInterfaces(m_Engine); }

    avnEngine m_Engine;
};

TEST_F(AvionicsEngine, TargetablesCanBeVisitedWithinAVisitOfTheSameType)
{
    const int first = m_Objects.addAircraft().id;
    const int second = m_Objects.addAircraft().id;
    m_Objects.addGroundObject();
    // Without flags this aircraft is no targetable, so neither it nor the ground object may turn
    // up in a pair.
    m_Objects.addAircraft().flags = {};

    using Visit = std::function<void(objIObjectClass&)>;
    std::vector<std::pair<int, int>> pairs;
    avnForEachTargetable(m_Engine, m_Engine.aircraftGroup, Visit{[&](objIObjectClass& outer) {
                             avnForEachTargetable(m_Engine, m_Engine.aircraftGroup, Visit{[&](objIObjectClass& inner) {
                                                      pairs.emplace_back(outer.objGetId(), inner.objGetId());
                                                  }});
                         }});
    // If both walks shared one place in the group, the outer one would skip objects and pairs
    // would be missing.
    EXPECT_THAT(pairs, UnorderedElementsAre(std::pair{first, first}, std::pair{first, second}, std::pair{second, first},
                                            std::pair{second, second}));
}

} // namespace

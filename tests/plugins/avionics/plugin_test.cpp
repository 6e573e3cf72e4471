#include "tests/plugins/avionics/avionics_test.h"
#include "tests/support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AvionicsPlugin : public AvionicsTest
{
protected:
    AvionicsPlugin() { m_Data.addRadar(); }
};

TEST_F(AvionicsPlugin, HoldsTheEngineFromStartToStop)
{
    start();
    EXPECT_THAT(heldInterfaces(),
                ElementsAre(L"ENV", L"FLT", L"GFX", L"MSG", L"MSN", L"OBJ", L"SND", L"TER", L"TXT", L"WLD"));
    EXPECT_EQ(m_Texts.loadCounts[kAvionicsStringTable], 1);

    // The fixture sees to it that nothing is left, although the avionics were not released.
    m_Plugin.reset();
    EXPECT_FALSE(intAcquire<fltIAvionicsClass>());
}

TEST_F(AvionicsPlugin, StaysInertWithoutAnEngineModule)
{
    m_Objects.unregister();
    start();
    avionics().fltHandleCommand(AvionicsCommand::ToggleRadar);
    frame();
    EXPECT_FALSE(avionics().fltIsRadarOn());
    EXPECT_THAT(m_Graphics.textures, IsEmpty());
}

TEST_F(AvionicsPlugin, AllocationsAreSeenByTheCounter)
{
    start();
    const auto countLoading = [&] {
        const AllocationCounter allocations{module()};
        reload();
        return allocations.count();
    };
    const int plain = countLoading();
    // The empty item adds no key to the file, but the ground map to the plug-in's own heap.
    m_Data.set("RadarData", "AvailableModes=SEARCH,TWS,ACM,");
    EXPECT_EQ(countLoading(), plain + 1);
    // A key's record comes from the memory manager.
    m_Data.set("RadarData", "Unknown=1");
    EXPECT_GT(countLoading(), plain + 1);
}

} // namespace

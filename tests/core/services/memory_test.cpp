/*
 * Checks which heap each block of a module belongs to, and how the memory manager treats extreme
 * sizes. The first test swaps in a mock through memBind and memUnbind, the second uses the real
 * manager.
 */
#include "core/services/memory_manager.h"
#include "core/services/module_memory.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

struct MockMemoryManager : memIMemoryManagerClass
{
    MOCK_METHOD(void*, memAlloc, (size_t, int, int, const wchar_t*), (override));
    MOCK_METHOD(void, memFree, (void*), (override));
    void memSync(const wchar_t*) override {}
    void memCompact() override {}
    void memReserved4(int) override {}
};

TEST(ModuleMemory, EachBlockGoesBackToTheHeapThatGaveIt)
{
    // A strict mock fails on any call not listed, so a block from the module's own heap that
    // reached memFree would be caught.
    testing::StrictMock<MockMemoryManager> manager;
    char freedInTime, freedTooLate;
    EXPECT_CALL(manager, memAlloc).WillOnce(testing::Return(&freedInTime)).WillOnce(testing::Return(&freedTooLate));
    EXPECT_CALL(manager, memFree(&freedInTime));

    // Raw buffers come only from the memory manager.
    EXPECT_EQ(memAllocBlock(16), nullptr);
    void* early = memNew(16);
    ASSERT_NE(early, nullptr);
    memBind(&manager);
    memDelete(memNew(1));
    void* late = memNew(1);
    // early was allocated before the binding, so it must go back to its own heap although a
    // manager is bound now.
    memDelete(early);
    memUnbind();
    // The manager may be gone once unbound, so late must not be handed to it; only one memFree is
    // expected.
    memDelete(late);
}

TEST(MemoryManager, RefusesImpossibleSizesAndKeepsBlocksThroughACompaction)
{
    memMemoryManagerClass manager;
    manager.memCreateHeap();
    EXPECT_EQ(manager.memAlloc(0, 0, 0, L"TEST"), nullptr);
    EXPECT_EQ(manager.memAlloc(SIZE_MAX, 0, 0, L"TEST"), nullptr);

    auto* block = static_cast<char*>(manager.memAlloc(7, 0, 0, L"TEST"));
    std::strcpy(block, "1234567");
    manager.memCompact();
    EXPECT_STREQ(block, "1234567");
    manager.memFree(block);
    manager.memFree(nullptr);
    manager.memDestroyHeap();
}

} // namespace

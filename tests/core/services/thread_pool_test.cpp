#include "core/services/thread_pool.h"

#include <gtest/gtest.h>

namespace {

using Counter = std::atomic<int>;

void count(void* counter)
{
    ++*static_cast<Counter*>(counter);
}

class ThreadPool : public testing::Test
{
protected:
    ThreadPool() { m_Pool.mtdStartPool(4); }

    Counter m_Done = 0;
    mtdThreadManagerClass m_Pool;
};

TEST_F(ThreadPool, AWaitRunsEveryJobOfBatchAfterBatch)
{
    int queued = 0;
    for (int batch = 0; batch < 300; ++batch) {
        for (int job = 0; job < batch % 11; ++job, ++queued)
            m_Pool.mtdQueueJob(count, &m_Done);
        m_Pool.mtdWaitForJobs();
        ASSERT_EQ(m_Done, queued);
    }
}

TEST_F(ThreadPool, SerialModeRunsJobsAtOnceUntilTheNextWait)
{
    m_Pool.mtdSetSerial();
    m_Pool.mtdQueueJob(count, &m_Done);
    EXPECT_EQ(m_Done, 1);
    m_Pool.mtdWaitForJobs();

    // Fewer jobs than workers do not wake them.
    m_Pool.mtdQueueJob(count, &m_Done);
    Sleep(20);
    EXPECT_EQ(m_Done, 1);
    m_Pool.mtdWaitForJobs();
    EXPECT_EQ(m_Done, 2);
}

TEST_F(ThreadPool, ASingleProcessorRunsJobsAtOnce)
{
    m_Pool.mtdStopPool();
    m_Pool.mtdStartPool(1);
    m_Pool.mtdQueueJob(count, &m_Done);
    EXPECT_EQ(m_Done, 1);
}

TEST_F(ThreadPool, AFullRingLosesNoJob)
{
    const UniqueHandle gate{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    for (int worker = 0; worker < 4; ++worker)
        m_Pool.mtdQueueJob([](void* event) { WaitForSingleObject(event, INFINITE); }, gate.get());

    std::vector<Counter> runs(2 * mtdThreadManagerClass::kRingSize);
    for (Counter& each : runs)
        m_Pool.mtdQueueJob(count, &each);
    SetEvent(gate.get());
    m_Pool.mtdWaitForJobs();
    EXPECT_EQ(std::ranges::count_if(runs, [](const Counter& each) { return each != 1; }), 0);
}

} // namespace

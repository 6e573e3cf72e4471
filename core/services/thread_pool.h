/*
 * Declares a pool whose queueing thread and workers share a ring of jobs. The batch counters and
 * m_Awake change under m_Lock while workers run; m_Serial is used by the queueing thread alone.
 */
#pragma once

#include "core/containers/list.h"
#include "core/platform/critical_section.h"
#include "core/platform/unique_handle.h"
#include "core/services/interface_manager_interface.h"
#include "core/services/thread_pool_interface.h"

#include <atomic>
#include <optional>

class mtdThreadManagerClass final : public mtdIThreadManagerClass
{
public:
    static constexpr int kRingSize = 16384;

    // Stopping twice does no harm: the second time there are no workers to join.
    ~mtdThreadManagerClass() { mtdStopPool(); }

    void mtdQueueJob(mtdJobFunction* function, void* userValue) override;
    void mtdWaitForJobs() override;
    void mtdSetSerial() override { m_Serial = true; }

    /// One worker per processor; none for a single processor, or when the system refuses.
    void mtdStartPool(int processors);
    void mtdStopPool();

private:
    struct Job
    {
        mtdJobFunction* function;
        void* userValue;
    };

    /// The jobs since the last wait.
    struct Batch
    {
        int writeIndex = 0;
        int readIndex = 0;
        // Jobs in the ring that no worker has taken.
        int pending = 0;
        // Pending jobs plus those now running, so it reaches 0 later than `pending`.
        int unfinished = 0;
        bool callerWaits = false;
    };

    static DWORD WINAPI mtdWorkerThread(void* pool) noexcept;
    // Reports the previous job as finished, if there was one, and takes the next under the same
    // lock.
    std::optional<Job> mtdTakeJob(bool finishedOne);
    bool enqueue(Job job);
    void setWorkersAwake(bool awake);

    bool m_Serial = false;
    memArray<Job> m_Ring;
    lstList<UniqueHandle> m_Workers;
    UniqueHandle m_StartEvent;
    UniqueHandle m_DoneEvent;
    // Atomic because workers read it without the lock.
    std::atomic<bool> m_Quit = false;

    CriticalSection m_Lock;
    Batch m_Batch;
    // Mirrors whether the start event is set.
    bool m_Awake = false;
};

void mtdRegister(intIInterfaceManagerClass& manager);
void mtdUnregister(intIInterfaceManagerClass& manager);

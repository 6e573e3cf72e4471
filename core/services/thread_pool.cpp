/*
 * Runs queued jobs on worker threads that take them from a ring buffer. Queueing fills the ring
 * and wakes the workers once there is a job for each; waiting wakes them for whatever is left and
 * sleeps until the last job has finished. The start event lets workers run, the done event
 * releases the waiting caller, and one lock guards the batch counters.
 */
#include "core/services/thread_pool.h"

#include "core/platform/processors.h"
#include "core/services/debug_output.h"

namespace {

mtdThreadManagerClass g_ThreadManager;

UniqueHandle createManualResetEvent()
{
    return UniqueHandle{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
}

} // namespace

void mtdThreadManagerClass::mtdStartPool(int processors)
{
    m_Serial = m_Awake = m_Quit = false;
    m_Batch = {};
    m_Ring = memMakeArray<Job>(kRingSize);
    if (!m_Ring)
        dbgPrintFailure(L"Unable to allocate block memory of size %d!", kRingSize);
    // With no workers in the list, mtdQueueJob runs each job itself.
    if (!m_Ring || processors < 2)
        return;

    // A manual-reset event stays set after releasing a thread, so one signal wakes all workers.
    m_StartEvent = createManualResetEvent();
    m_DoneEvent = createManualResetEvent();
    if (!m_StartEvent || !m_DoneEvent)
        return;

    // The list entry comes first, so that no thread runs without being joined at the stop.
    for (int processor = 0; processor < processors && m_Workers.lstAppend({}); ++processor) {
        UniqueHandle& worker = m_Workers.lstGetCurrent();
        worker = UniqueHandle{CreateThread(nullptr, 0, mtdWorkerThread, this, 0, nullptr)};
        if (worker)
            SetThreadIdealProcessor(worker.get(), processor);
        else
            m_Workers.lstRemoveAtCursor();
    }
}

void mtdThreadManagerClass::mtdStopPool()
{
    if (m_Workers.lstGetCount() > 0) {
        Lock lock{m_Lock};
        m_Quit = true;
        setWorkersAwake(true);
    }
    // The threads use the ring and the events, so they must have ended before these are freed.
    for (const UniqueHandle& worker : m_Workers)
        WaitForSingleObject(worker.get(), INFINITE);
    m_Workers.lstClear();
    m_Ring.reset();
    m_StartEvent.reset();
    m_DoneEvent.reset();
}

// A refused job runs here after enqueue has let go of the lock, so workers can go on meanwhile.
void mtdThreadManagerClass::mtdQueueJob(mtdJobFunction* function, void* userValue)
{
    if (m_Serial || m_Workers.lstGetCount() == 0 || !enqueue({function, userValue}))
        function(userValue);
}

bool mtdThreadManagerClass::enqueue(Job job)
{
    Lock lock{m_Lock};
    if (m_Batch.pending == kRingSize)
        return false;
    m_Ring[m_Batch.writeIndex] = job;
    // The index wraps at the end of the ring: after 16383 comes 0.
    m_Batch.writeIndex = (m_Batch.writeIndex + 1) % kRingSize;
    ++m_Batch.unfinished;
    // The workers sleep until there is a job for each, so that a batch starts with all of them busy.
    if (++m_Batch.pending >= m_Workers.lstGetCount())
        setWorkersAwake(true);
    return true;
}

void mtdThreadManagerClass::mtdWaitForJobs()
{
    m_Serial = false;
    {
        Lock lock{m_Lock};
        // Nothing is left to wait for, and no worker would set the done event.
        if (m_Batch.unfinished == 0)
            return;
        m_Batch.callerWaits = true;
        setWorkersAwake(true);
    }
    // The lock is free during the wait, because workers need it to report finished jobs.
    WaitForSingleObject(m_DoneEvent.get(), INFINITE);

    Lock lock{m_Lock};
    setWorkersAwake(false);
    ResetEvent(m_DoneEvent.get());
    m_Batch = {};
}

// Sleeps on the start event, then works until no job is pending. The first take passes false,
// since there is no finished job to report yet.
DWORD WINAPI mtdThreadManagerClass::mtdWorkerThread(void* parameter) noexcept
{
    auto& pool = *static_cast<mtdThreadManagerClass*>(parameter);
    while (WaitForSingleObject(pool.m_StartEvent.get(), INFINITE) == WAIT_OBJECT_0 && !pool.m_Quit) {
        for (auto job = pool.mtdTakeJob(false); job; job = pool.mtdTakeJob(true))
            job->function(job->userValue);
    }
    return 0;
}

std::optional<mtdThreadManagerClass::Job> mtdThreadManagerClass::mtdTakeJob(bool finishedOne)
{
    Lock lock{m_Lock};
    // The event is set only for a waiting caller; otherwise it would stay set and end a later wait
    // too early.
    if (finishedOne && --m_Batch.unfinished == 0 && m_Batch.callerWaits)
        SetEvent(m_DoneEvent.get());

    if (m_Batch.pending == 0) {
        // At the stop the event stays set, so that every worker sees it.
        setWorkersAwake(m_Quit);
        return std::nullopt;
    }
    // Copied under the lock, because the slot may be refilled as soon as `pending` drops.
    const Job job = m_Ring[m_Batch.readIndex];
    m_Batch.readIndex = (m_Batch.readIndex + 1) % kRingSize;
    --m_Batch.pending;
    return job;
}

// The caller holds the lock. The event is touched only when the state changes, which spares a
// system call per job.
void mtdThreadManagerClass::setWorkersAwake(bool awake)
{
    if (std::exchange(m_Awake, awake) != awake)
        (awake ? SetEvent : ResetEvent)(m_StartEvent.get());
}

void mtdRegister(intIInterfaceManagerClass& manager)
{
    g_ThreadManager.mtdStartPool(processorCount());
    dbgPrint(L"ThreadManager initialized...");
    intRegister<mtdIThreadManagerClass>(manager, g_ThreadManager);
}

void mtdUnregister(intIInterfaceManagerClass& manager)
{
    dbgPrint(L"ThreadManager deinitialized...");
    g_ThreadManager.mtdStopPool();
    manager.intUnregisterInterface(mtdIThreadManagerClass::kCode);
}

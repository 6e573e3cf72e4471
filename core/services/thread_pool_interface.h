#pragma once

using mtdJobFunction = void(void* userValue);

/// Spreads a batch of independent jobs over the processors. One thread at a time queues and waits.
class mtdIThreadManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"MTD";

    /// The job runs at once on this thread in serial mode, on a single processor, and while the queue is full.
    virtual void mtdQueueJob(mtdJobFunction* function, void* userValue) = 0;
    /// Returns when every queued job has finished, and ends serial mode.
    virtual void mtdWaitForJobs() = 0;
    virtual void mtdSetSerial() = 0;

protected:
    ~mtdIThreadManagerClass() = default;
};

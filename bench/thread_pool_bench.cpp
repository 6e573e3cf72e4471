#include "bench/measure.h"
#include "core/services/binding.h"
#include "core/services/core_services.h"

namespace {

constexpr int kJobs = 800;
constexpr int kRuns = 5;

// A fixed amount of work rather than a fixed time, so that sharing a processor shows.
void compute(void* steps)
{
    volatile uint32_t state = 1;
    for (int step = *static_cast<const int*>(steps); step > 0; --step)
        state = state * 1664525 + 1013904223;
}

int stepsPerMillisecond()
{
    int steps = 10'000'000;
    return static_cast<int>(steps / (1000 * bestSecondsFor(kRuns, [&] { compute(&steps); })));
}

} // namespace

int main()
{
    const ScopedCoreServices services;
    mtdIThreadManagerClass& pool = *g_Binding.threads;
    int steps = stepsPerMillisecond();
    const auto runBatch = [&] {
        for (int job = 0; job < kJobs; ++job)
            pool.mtdQueueJob(compute, &steps);
        pool.mtdWaitForJobs();
    };

    const double serial = bestSecondsFor(kRuns, [&] {
        pool.mtdSetSerial();
        runBatch();
    });
    const double parallel = bestSecondsFor(kRuns, runBatch);
    report("thread pool: speed-up over serial mode on 1 ms jobs", serial / parallel, "x", Target::AtLeast,
           0.8 * g_Binding.shell->appGetProcessorCount());
}

#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

/// Ends the benchmark when the work is not what it is meant to be, since its figures would then say nothing.
inline void require(bool condition, const char* what = "the work to be measured succeeds")
{
    if (!condition) {
        std::printf("The benchmark needs this, and it is not so: %s\n", what);
        std::exit(1);
    }
}

template <typename Work>
double secondsFor(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

/// The fastest of several runs, which is the one that the rest of the machine disturbed least.
template <typename Work>
double bestSecondsFor(int runs, Work&& work)
{
    double best = INFINITY;
    for (int run = 0; run < runs; ++run)
        best = std::min(best, secondsFor(work));
    return best;
}

inline void report(const char* what, double figure, const char* unit)
{
    std::printf("%-62s %10.2f %s\n", what, figure, unit);
}

enum class Target
{
    AtLeast,
    AtMost
};

inline void report(const char* what, double figure, const char* unit, Target kind, double target)
{
    const bool met = kind == Target::AtLeast ? figure >= target : figure <= target;
    std::printf("%-62s %10.2f %-4s %s %8.2f  %s\n", what, figure, unit,
                kind == Target::AtLeast ? "target >=" : "target <=", target, met ? "met" : "MISSED");
}

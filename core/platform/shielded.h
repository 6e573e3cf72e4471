#pragma once

#include <type_traits>

/// Runs `work` and turns an exception into the result `failure`. Each module has its own C++ run time, so an export,
/// virtual operation, window procedure or thread function whose body can throw (by allocating, say) is wrapped in this.
template <typename Work>
std::invoke_result_t<Work> shielded(std::invoke_result_t<Work> failure, Work&& work) noexcept
{
    try {
        return work();
    } catch (...) {
        return failure;
    }
}

/// The same for work that has no result to report a failure with.
template <typename Work>
void shielded(Work&& work) noexcept
{
    try {
        work();
    } catch (...) {
    }
}

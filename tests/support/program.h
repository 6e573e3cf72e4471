#pragma once

#include "core/platform/unique_handle.h"

#include <string>

/// A real program under test. Whatever still runs of it, and of what it has started, is ended with this object. The
/// waits throw when they take too long.
class RunningProgram
{
public:
    /// Throws when the program cannot be started. A null folder is the current one.
    explicit RunningProgram(const std::wstring& path, const std::wstring& arguments = L"",
                            const wchar_t* folder = nullptr);
    ~RunningProgram();

    /// Its visible top-level window with this caption.
    HWND awaitWindow(const wchar_t* caption) const;
    /// Its exit code, once it and everything that it has started have ended.
    int awaitExit() const;
    /// How many other processes it has started so far.
    int processesStarted() const;

private:
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounts() const;

    UniqueHandle m_Job{CreateJobObjectW(nullptr, nullptr)};
    UniqueHandle m_Process;
};

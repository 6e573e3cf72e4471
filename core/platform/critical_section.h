#pragma once

#include <windows.h>

/// A lock that the thread holding it may enter again. Take it with a `Lock`.
class CriticalSection
{
public:
    CriticalSection() { InitializeCriticalSection(&m_Section); }
    ~CriticalSection() { DeleteCriticalSection(&m_Section); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

private:
    friend class Lock;
    mutable CRITICAL_SECTION m_Section;
};

/// Holds a critical section until the end of the scope.
class [[nodiscard]] Lock
{
public:
    explicit Lock(const CriticalSection& section) : m_Section{section.m_Section} { EnterCriticalSection(&m_Section); }
    ~Lock() { LeaveCriticalSection(&m_Section); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    CRITICAL_SECTION& m_Section;
};

#pragma once

/// Starts and registers the core services and binds the program to them. For programs; a module binds instead.
int sysStartCoreServices();
/// Frees every module library and stops whatever the start made.
void sysStopCoreServices();

/// Runs the core services for a scope.
class ScopedCoreServices
{
public:
    ScopedCoreServices() : m_Running{sysStartCoreServices() != 0} {}
    ~ScopedCoreServices() { sysStopCoreServices(); }
    ScopedCoreServices(const ScopedCoreServices&) = delete;
    ScopedCoreServices& operator=(const ScopedCoreServices&) = delete;

    explicit operator bool() const { return m_Running; }

private:
    bool m_Running;
};

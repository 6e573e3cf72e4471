#pragma once

#include "core/platform/unique_handle.h"
#include "core/text/paths.h"
#include "engine/url_opener.h"

/// Has the system open `file`: a program with its parameters, or an address with null for them.
using urlLaunchFunction = void(const wchar_t* file, const wchar_t* parameters, const wchar_t* workingFolder);
urlLaunchFunction urlLaunchThroughShell;

/// Opens the page on a thread of its own, since the system's shell may take seconds and needs an apartment.
class qnQuarnelOpenURLClass final : public qnIQuarnelOpenURLClass
{
public:
    explicit qnQuarnelOpenURLClass(urlLaunchFunction* launch = urlLaunchThroughShell) : m_Launch{launch} {}
    ~qnQuarnelOpenURLClass() { urlStopThread(); }

    void urlStartThread() override;
    /// A page that has been requested is still opened.
    void urlStopThread() override;
    void urlRequest(UrlRequest kind, const wchar_t* suffix) override;
    int urlWasRequestMade() override { return m_RequestMade; }

private:
    /// The thread's start, which no exception may leave: it would meet a frame of the system.
    static DWORD WINAPI urlThreadProc(void* opener) noexcept;
    void serveOneRequest();
    void handOver(UrlRequest kind, const wchar_t* suffix);

    urlLaunchFunction* m_Launch;
    UniqueHandle m_Thread;
    bool m_RequestMade = false;

    // Written once after each start, and read by the thread only when the event is set.
    UniqueHandle m_HandedOver;
    UrlRequest m_Kind = UrlRequest::Waiting;
    PathBuffer m_Suffix;
};

// The program's own opener, which is registered as "URL" while it runs.
void urlStartOpener();
void urlStopOpener();
bool urlWasRequested();

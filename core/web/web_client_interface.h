#pragma once

#include <cstdint>

/// No connection or no request; their ids are positive.
inline constexpr int kNoWebId = -1;

enum class WebRequestState : int32_t
{
    Running,
    /// The server reported success and the whole body has arrived.
    Done,
    Failed
};

/// Fetches files over plain HTTP in the background; the caller polls. No operation waits for the network. Until a
/// test of the update server has passed it refuses everything, and a test that failed is not repeated.
class webIHttpClass
{
public:
    static constexpr const wchar_t* kCode = L"WEB";

    /// Opens a session and starts the connection test.
    virtual int webInit(const wchar_t* userAgent) = 0;
    /// Cancels every request and closes every connection. Call it before the core services stop.
    virtual void webShutdown() = 0;
    /// Whether the update server has answered the test, with whatever status.
    virtual int webIsOnline() = 0;

    /// One connection, and one id, serves a host. `secure` must be 0: there is no HTTPS.
    virtual int webConnect(const wchar_t* host, int secure) = 0;
    /// Requests that are under way go on.
    virtual void webDisconnect(int connection) = 0;

    /// Zeroes the buffer, which must last until the request is finished. A body of `size` bytes or more fails, so a
    /// zero byte always follows it.
    virtual int webGetToMemory(int connection, const wchar_t* path, void* buffer, int size) = 0;
    /// The file is held until the request is finished, and stays with what has arrived when the request fails.
    virtual int webGetToFile(int connection, const wchar_t* path, const wchar_t* fileName) = 0;

    /// `Failed` for an unknown id too.
    virtual WebRequestState webGetRequestState(int request) = 0;
    /// Every request needs this. It cancels one that still runs, leaves its buffer or file to the caller, forgets the
    /// id and returns the bytes received.
    virtual int webFinishRequest(int request) = 0;
    virtual int webGetBytesReceived(int request) = 0;

protected:
    ~webIHttpClass() = default;
};

/*
 * Wraps WinHTTP handles in shared pointers whose deleters hold the parent, so a request keeps its
 * connection open and a connection its session.
 */
#include "core/web/internet_handle.h"

#include <windows.h>

#include <winhttp.h>

namespace {

InternetHandle own(HINTERNET handle, const InternetHandle& parent)
{
    // A shared pointer given a deleter would run it even for a null handle.
    if (!handle)
        return nullptr;
    // The parent is let go only after the child has been closed.
    return {handle, [parent](HINTERNET child) { WinHttpCloseHandle(child); }};
}

} // namespace

InternetHandle webOpenSession(const wchar_t* userAgent)
{
    return own(
        WinHttpOpen(userAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0),
        nullptr);
}

InternetHandle webOpenConnection(const InternetHandle& session, const wchar_t* host, uint16_t port)
{
    return own(WinHttpConnect(session.get(), host, port, 0), session);
}

InternetHandle webOpenGetRequest(const InternetHandle& connection, const wchar_t* path)
{
    if (!connection)
        return nullptr;
    return own(WinHttpOpenRequest(connection.get(), L"GET", path, nullptr, WINHTTP_NO_REFERER,
                                  WINHTTP_DEFAULT_ACCEPT_TYPES, 0),
               connection);
}

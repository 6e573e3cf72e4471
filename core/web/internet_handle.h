#pragma once

#include <cstdint>
#include <memory>

/// A WinHTTP handle that keeps its parent open. Closing a handle, or its parent, while another thread is blocked on it
/// is not safe, so each one is closed by whoever lets go of it last. Empty when it could not be opened.
using InternetHandle = std::shared_ptr<void>;

InternetHandle webOpenSession(const wchar_t* userAgent);
InternetHandle webOpenConnection(const InternetHandle& session, const wchar_t* host, uint16_t port);
InternetHandle webOpenGetRequest(const InternetHandle& connection, const wchar_t* path);

#pragma once

#include "core/web/internet_handle.h"
#include "core/web/web_client_interface.h"

#include <cstddef>
#include <span>

/// Takes a body as it arrives. It is called on the transfer's thread and destroyed on the owner's.
class webBodySink
{
public:
    virtual ~webBodySink() = default;

    /// False fails the transfer.
    virtual bool append(std::span<const std::byte> bytes) = 0;
};

/// One GET on a thread of its own.
///
/// A blocked WinHTTP call cannot be interrupted, so the destructor does not wait for the thread. It takes the sink away
/// instead, and the thread, left with nothing but what it owns, ends when its call returns or times out.
class webTransfer
{
public:
    /// A transfer that has failed without starting.
    webTransfer() = default;

    /// Without a sink any response will do, and nothing of it is read.
    webTransfer(InternetHandle request, std::unique_ptr<webBodySink> sink);

    webTransfer(webTransfer&&) = default;
    ~webTransfer();

    WebRequestState state() const;
    int bytesReceived() const;

    /// Fails the transfer and destroys its sink. Returns the bytes that the sink was given.
    int webCloseRequest();

private:
    class Progress;

    std::shared_ptr<Progress> m_Progress;
};

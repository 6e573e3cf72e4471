#include "core/web/transfer.h"

#include "core/platform/critical_section.h"
#include "core/platform/shielded.h"
#include "core/text/strings.h"

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <thread>
#include <utility>
#include <vector>

#include <winhttp.h>

namespace {

bool awaitResponse(HINTERNET request)
{
    return WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) &&
           WinHttpReceiveResponse(request, nullptr);
}

/// 0 when the response has no such header. Read as text because WinHTTP's own numbers end at 32 bits.
uint64_t numberInHeader(HINTERNET request, DWORD header)
{
    FixedText<32> text;
    DWORD size = sizeof text;
    if (!WinHttpQueryHeaders(request, header, WINHTTP_HEADER_NAME_BY_INDEX, text.data(), &size,
                             WINHTTP_NO_HEADER_INDEX))
        return 0;
    return std::wcstoull(text, nullptr, 10);
}

bool reportsSuccess(HINTERNET request)
{
    return numberInHeader(request, WINHTTP_QUERY_STATUS_CODE) / 100 == 2;
}

} // namespace

/// What a transfer and its thread share. It may outlive the core services, so none of it is in the module's memory.
class webTransfer::Progress
{
public:
    explicit Progress(std::unique_ptr<webBodySink> sink) : m_WantsBody{sink != nullptr}, m_Sink{std::move(sink)} {}

    WebRequestState state() const { return m_State; }
    int bytesReceived() const { return m_BytesReceived; }

    void run(HINTERNET request) noexcept
    {
        const bool complete =
            shielded(false, [&] { return awaitResponse(request) && (!m_WantsBody || receiveBody(request)); });
        WebRequestState running = WebRequestState::Running;
        m_State.compare_exchange_strong(running, complete ? WebRequestState::Done : WebRequestState::Failed);
    }

    void close()
    {
        m_State = WebRequestState::Failed;
        Lock lock{m_SinkLock};
        m_Sink.reset();
    }

private:
    /// Whether the server reported success and all of the body has arrived.
    bool receiveBody(HINTERNET request)
    {
        return reportsSuccess(request) && readToEnd(request) && hasAnnouncedLength(request);
    }

    /// Until the data ends. False when a read fails, the sink refuses a block, or the transfer is closed.
    bool readToEnd(HINTERNET request)
    {
        std::vector<std::byte> block;
        while (m_State == WebRequestState::Running) {
            DWORD count = 0;
            if (!WinHttpQueryDataAvailable(request, &count))
                return false;
            block.resize(count);
            if (count > 0 && !WinHttpReadData(request, block.data(), count, &count))
                return false;
            if (count == 0)
                return true;
            if (!deliver(std::span{block}.first(count)))
                return false;
        }
        return false;
    }

    /// The data of a connection that broke ends as that of a whole body does, so only the announced length tells them
    /// apart. A body whose length was not announced, being sent in chunks or until the connection closes, is whole
    /// when its data ends.
    bool hasAnnouncedLength(HINTERNET request) const
    {
        return std::cmp_greater_equal(bytesReceived(), numberInHeader(request, WINHTTP_QUERY_CONTENT_LENGTH));
    }

    bool deliver(std::span<const std::byte> bytes)
    {
        Lock lock{m_SinkLock};
        if (!m_Sink || !std::in_range<int>(uint64_t{bytes.size()} + bytesReceived()) || !m_Sink->append(bytes))
            return false;
        m_BytesReceived += static_cast<int>(bytes.size());
        return true;
    }

    const bool m_WantsBody;
    std::atomic<WebRequestState> m_State = WebRequestState::Running;
    std::atomic<int> m_BytesReceived = 0;
    /// Never held while waiting for the network.
    CriticalSection m_SinkLock;
    std::unique_ptr<webBodySink> m_Sink;
};

webTransfer::webTransfer(InternetHandle request, std::unique_ptr<webBodySink> sink)
{
    if (!request)
        return;
    shielded([&] {
        auto progress = std::make_shared<Progress>(std::move(sink));
        std::thread{[progress, request] { progress->run(request.get()); }}.detach();
        m_Progress = std::move(progress);
    });
}

webTransfer::~webTransfer()
{
    webCloseRequest();
}

WebRequestState webTransfer::state() const
{
    return m_Progress ? m_Progress->state() : WebRequestState::Failed;
}

int webTransfer::bytesReceived() const
{
    return m_Progress ? m_Progress->bytesReceived() : 0;
}

int webTransfer::webCloseRequest()
{
    if (m_Progress)
        m_Progress->close();
    return bytesReceived();
}

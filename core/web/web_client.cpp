/*
 * Runs HTTP GETs over one WinHTTP session and hands out integer ids for connections and requests.
 * Connects and gets are refused until the connection test that webInit starts is done. A get opens
 * a request on a stored connection and pairs it with a sink for memory or a file; the caller then
 * polls its state and finishes it. The code reads a list's current record right after a find or an
 * append, so nothing may move the cursor in between.
 */
#include "core/web/web_client.h"

#include "core/files/created_file.h"
#include "core/platform/shielded.h"
#include "core/web/update_server.h"

#include <algorithm>

namespace {

constexpr wchar_t kConnectionTestPath[] = L"CONNECT_TEST.TXT";
constexpr uint16_t kDefaultPort = 0;

class MemorySink final : public webBodySink
{
public:
    explicit MemorySink(std::span<std::byte> buffer) : m_Free{buffer} { std::ranges::fill(buffer, std::byte{}); }

    bool append(std::span<const std::byte> bytes) override
    {
        // The last byte stays zero.
        if (bytes.size() >= m_Free.size())
            return false;
        std::ranges::copy(bytes, m_Free.begin());
        // With a buffer of 4, a first block of 2 bytes leaves 2 free, and then only 1 more byte is
        // accepted.
        m_Free = m_Free.subspan(bytes.size());
        return true;
    }

private:
    std::span<std::byte> m_Free;
};

class FileSink final : public webBodySink
{
public:
    explicit FileSink(const wchar_t* name) : m_File{name} {}

    bool isOpen() const { return static_cast<bool>(m_File); }
    bool append(std::span<const std::byte> bytes) override { return m_File.write(bytes); }

private:
    CreatedFile m_File;
};

uint16_t portOf(const wchar_t* host)
{
    const webServerAddress server = webGetUpdateServer();
    // The configured port belongs to the update server alone.
    return strCompare(host, server.host, Case::Ignore) ? server.port : kDefaultPort;
}

} // namespace

int webHttpClass::webInit(const wchar_t* userAgent)
{
    // A repeated call drops the old session with its requests, and the ids start again at 1.
    webShutdown();
    m_LastConnectionId = 0;
    m_LastRequestId = 0;
    shielded([&] {
        m_Session = webOpenSession(userAgent);
        // Adds the connection directly, since webConnect refuses until this very test has passed.
        // The test has no sink, so any response will do.
        if (m_Session && addConnection(webGetUpdateServer().host) != kNoWebId)
            m_ConnectionTest.emplace(webOpenGetRequest(m_Connections.lstGetCurrent().handle, kConnectionTestPath),
                                     nullptr);
    });
    // Tells only that the session opened; webIsOnline shows later whether the server answered.
    return m_Session != nullptr;
}

void webHttpClass::webShutdown()
{
    m_ConnectionTest.reset();
    // Destroying the transfers takes their sinks away. A thread still blocked in a call keeps its
    // own request, connection and session handles open until it ends.
    m_Requests.lstClear();
    m_Connections.lstClear();
    m_Session.reset();
}

int webHttpClass::webIsOnline()
{
    return m_ConnectionTest && m_ConnectionTest->state() == WebRequestState::Done;
}

int webHttpClass::webConnect(const wchar_t* host, int secure)
{
    if (!webIsOnline() || strIsEmpty(host) || secure)
        return kNoWebId;
    if (!m_Connections.lstFindByNameFrom(host))
        return shielded(kNoWebId, [&] { return addConnection(host); });

    webConnectionRecord& known = m_Connections.lstGetCurrent();
    if (!known.handle)
        return kNoWebId;
    ++known.useCount;
    return known.id;
}

void webHttpClass::webDisconnect(int connection)
{
    if (m_Connections.lstFindById(connection) && --m_Connections.lstGetCurrent().useCount <= 0)
        m_Connections.lstRemoveAtCursor();
}

int webHttpClass::webGetToMemory(int connection, const wchar_t* path, void* buffer, int size)
{
    return shielded(kNoWebId, [&] {
        const InternetHandle request = openRequest(connection, path);
        if (!request)
            return kNoWebId;
        // An unusable buffer still yields an id, for a transfer that has already failed, so the
        // caller learns of it by polling. A file that cannot be opened is treated alike.
        if (!buffer || size <= 0)
            return addRequest({});
        const std::span bytes{static_cast<std::byte*>(buffer), static_cast<size_t>(size)};
        return addRequest({request, std::make_unique<MemorySink>(bytes)});
    });
}

int webHttpClass::webGetToFile(int connection, const wchar_t* path, const wchar_t* fileName)
{
    return shielded(kNoWebId, [&] {
        const InternetHandle request = openRequest(connection, path);
        if (!request)
            return kNoWebId;
        // Built only once there is a request, so a refused get does not touch the file.
        auto file = std::make_unique<FileSink>(fileName);
        return file->isOpen() ? addRequest({request, std::move(file)}) : addRequest({});
    });
}

WebRequestState webHttpClass::webGetRequestState(int request)
{
    const webTransfer* transfer = findTransfer(request);
    return transfer ? transfer->state() : WebRequestState::Failed;
}

int webHttpClass::webFinishRequest(int request)
{
    // The close removes the sink before it reads the count, so the count is final.
    return m_Requests.lstFindById(request) ? m_Requests.lstRemoveAtCursor().transfer.webCloseRequest() : 0;
}

int webHttpClass::webGetBytesReceived(int request)
{
    const webTransfer* transfer = findTransfer(request);
    return transfer ? transfer->bytesReceived() : 0;
}

int webHttpClass::addConnection(const wchar_t* host)
{
    OwnedText name{strDuplicate(host)};
    const InternetHandle handle = webOpenConnection(m_Session, host, portOf(host));
    // The id is used up even when the connect fails, because the record without a handle is stored
    // under it.
    m_LastConnectionId = webNextId(m_LastConnectionId);
    const bool added = name && m_Connections.lstAppend({std::move(name), handle, 0, m_LastConnectionId});
    return added && handle ? m_LastConnectionId : kNoWebId;
}

InternetHandle webHttpClass::openRequest(int connection, const wchar_t* path)
{
    if (!webIsOnline() || !m_Connections.lstFindById(connection))
        return nullptr;
    // The request holds its connection's handle, so it survives the removal of the connection's
    // record.
    return webOpenGetRequest(m_Connections.lstGetCurrent().handle, path);
}

int webHttpClass::addRequest(webTransfer transfer)
{
    m_LastRequestId = webNextId(m_LastRequestId);
    // A transfer that the list does not take is destroyed, which closes it.
    return m_Requests.lstAppend({m_LastRequestId, std::move(transfer)}) ? m_LastRequestId : kNoWebId;
}

webTransfer* webHttpClass::findTransfer(int request)
{
    // Points into the list's record, so use it before the list changes.
    return m_Requests.lstFindById(request) ? &m_Requests.lstGetCurrent().transfer : nullptr;
}

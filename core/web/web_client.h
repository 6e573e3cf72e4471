#pragma once

#include "core/containers/list.h"
#include "core/web/transfer.h"

#include <climits>
#include <optional>

/// The id that follows `last`.
inline int webNextId(int last)
{
    return last < INT_MAX ? last + 1 : 1;
}

/// Takes no lock: it has one calling thread, and the threads of its transfers never touch it.
class webHttpClass final : public webIHttpClass
{
public:
    webHttpClass() = default;
    ~webHttpClass() { webShutdown(); }

    int webInit(const wchar_t* userAgent) override;
    void webShutdown() override;
    int webIsOnline() override;
    int webConnect(const wchar_t* host, int secure) override;
    void webDisconnect(int connection) override;
    int webGetToMemory(int connection, const wchar_t* path, void* buffer, int size) override;
    int webGetToFile(int connection, const wchar_t* path, const wchar_t* fileName) override;
    WebRequestState webGetRequestState(int request) override;
    int webFinishRequest(int request) override;
    int webGetBytesReceived(int request) override;

private:
    struct webConnectionRecord
    {
        OwnedText name;
        /// Empty for a host that could not be connected to, which stays refused.
        InternetHandle handle;
        /// Counts the connects after the first.
        int useCount;
        int id;
    };

    struct webRequestRecord
    {
        int id;
        webTransfer transfer;
    };

    int addConnection(const wchar_t* host);
    InternetHandle openRequest(int connection, const wchar_t* path);
    int addRequest(webTransfer transfer);
    webTransfer* findTransfer(int request);

    InternetHandle m_Session;
    std::optional<webTransfer> m_ConnectionTest;
    int m_LastConnectionId = 0;
    int m_LastRequestId = 0;
    lstList<webConnectionRecord> m_Connections;
    lstList<webRequestRecord> m_Requests;
};

#include "tools/updater/update.h"

#include "core/files/file_functions.h"
#include "core/text/numbers.h"
#include "core/web/update_server.h"
#include "tools/updater/signature.h"

using enum UpdateState;

namespace {

constexpr wchar_t kUserAgent[] = L"Hollarin";
constexpr wchar_t kVersionPath[] = L"VTL/VERSION.TXT";
constexpr int kBytesPerKB = 1024;

} // namespace

void Update::Start(const Installation& installation)
{
    m_Installation = installation;
    updPrepareDownloadFolder(installation);
    m_Web.webInit(kUserAgent);
    requestVersion();
}

void Update::Poll()
{
    if (HasEnded())
        return;
    if (m_Connection == kNoWebId) {
        requestVersion();
        return;
    }
    m_State = nextState();
}

void Update::Stop()
{
    finishRequest();
    m_Web.webDisconnect(std::exchange(m_Connection, kNoWebId));
    m_Web.webShutdown();

    if (!HasEnded())
        m_State = StateFailed;
    if (m_State != StateDownloaded) {
        m_HeldProgram.reset();
        pathDeleteFile(m_Files.downloadPath);
    }
}

UpdateProgress Update::Progress() const
{
    return {m_ReceivedBytes / kBytesPerKB, m_AnnouncedBytes / kBytesPerKB};
}

// The client refuses both until its connection test has passed.
void Update::requestVersion()
{
    m_Connection = m_Web.webConnect(webGetUpdateServer().host, false);
    m_Request = m_Reply.request(m_Web, m_Connection, kVersionPath);
}

void Update::RequestUpdateSize()
{
    m_Request = m_Reply.request(m_Web, m_Connection, m_Files.sizePath);
}

void Update::finishRequest()
{
    m_Web.webFinishRequest(std::exchange(m_Request, kNoWebId));
}

UpdateState Update::nextState()
{
    // The client refused the last request, and would refuse it again.
    if (m_Request == kNoWebId)
        return StateFailed;

    const WebRequestState request = m_Web.webGetRequestState(m_Request);
    if (m_State == StateDownloading && !followDownload())
        return StateFailed;
    if (request == WebRequestState::Running)
        return m_State;

    finishRequest();
    if (request == WebRequestState::Failed)
        return StateFailed;
    switch (m_State) {
    case StateCheckingVersion:
        return takeVersion();
    case StateFetchingSize:
        return takeSize();
    default:
        return takeProgram();
    }
}

// What is longer than announced can never be run, and might go on until the disk is full.
bool Update::followDownload()
{
    m_ReceivedBytes = m_Web.webGetBytesReceived(m_Request);
    return m_ReceivedBytes <= m_AnnouncedBytes;
}

UpdateState Update::takeVersion()
{
    const bool isVersion = m_Reply.holdsVersion();
    m_OnlineVersion = m_Reply.cutFirstLine();
    // Whatever else a page holds is no name for the update. An empty text would also equal the version of an
    // installation that has none.
    if (!isVersion)
        return StateFailed;
    if (strCompare(m_OnlineVersion, m_Installation.version, Case::Ignore))
        return StateUpToDate;

    const auto files =
        updNameFiles(m_Installation.version.view(), m_OnlineVersion.view(), m_Installation.downloadFolder);
    if (!files)
        return StateFailed;
    m_Files = *files;
    RequestUpdateSize();
    return StateFetchingSize;
}

UpdateState Update::takeSize()
{
    const int size = strParseInt(m_Reply.text());
    if (size <= 0)
        return StateFailed;
    m_AnnouncedBytes = size;
    m_Request = m_Web.webGetToFile(m_Connection, m_Files.serverPath, m_Files.downloadPath);
    return StateDownloading;
}

// It came over plain HTTP, so anybody on the way may have written it.
UpdateState Update::takeProgram()
{
    m_HeldProgram = updHoldGenuineProgram(m_Files.downloadPath, m_AnnouncedBytes);
    return m_HeldProgram ? StateDownloaded : StateFailed;
}

#pragma once

#include "core/platform/unique_handle.h"
#include "core/web/text_reply.h"
#include "core/web/web_client.h"
#include "tools/updater/installation.h"
#include "tools/updater/update_files.h"

/// An update goes through the first three in order, and ends in one of the others.
enum class UpdateState
{
    StateCheckingVersion,
    StateFetchingSize,
    StateDownloading,
    /// The program has arrived and is the maker's.
    StateDownloaded,
    StateFailed,
    StateCancelled,
    StateUpToDate
};

struct UpdateProgress
{
    int receivedKB = 0;
    int totalKB = 0;

    /// 0 for a total of 0.
    int percent() const { return totalKB > 0 ? static_cast<int>(int64_t{receivedKB} * 100 / totalKB) : 0; }
};

/// Asks the update server for the newest version and fetches the program that leads to it. Nothing here waits for the
/// network or knows of a window: the owner polls. The core services must run from `Start` to `Stop`.
class Update
{
public:
    void Start(const Installation& installation);
    /// Takes the next step, when one is due. While the server has not been reached it keeps trying, without a limit.
    void Poll();
    void Cancel() { m_State = UpdateState::StateCancelled; }
    /// Lets go of the network. An update that has not ended fails, and only `StateDownloaded` leaves a file behind.
    void Stop();

    UpdateState State() const { return m_State; }
    bool HasEnded() const { return m_State > UpdateState::StateDownloading; }
    /// Empty until the server has told.
    const PathBuffer& OnlineVersion() const { return m_OnlineVersion; }
    UpdateProgress Progress() const;
    /// In `StateDownloaded`, the file to run. Nobody can change or replace it while this object lives.
    const PathBuffer& DownloadPath() const { return m_Files.downloadPath; }

private:
    void requestVersion();
    void RequestUpdateSize();
    void finishRequest();
    /// Of an update that has not ended.
    UpdateState nextState();
    /// False when more has arrived than was announced.
    bool followDownload();

    // Each takes the result of a request that succeeded, makes the next request and gives the next state.
    UpdateState takeVersion();
    UpdateState takeSize();
    UpdateState takeProgram();

    /// Stands before the client, so that it outlives a request that writes to it.
    webTextReply m_Reply;
    webHttpClass m_Web;
    int m_Connection = kNoWebId;
    int m_Request = kNoWebId;

    Installation m_Installation;
    PathBuffer m_OnlineVersion;
    UpdateFiles m_Files;
    int m_AnnouncedBytes = 0;
    int m_ReceivedBytes = 0;
    UniqueHandle m_HeldProgram;
    UpdateState m_State = UpdateState::StateCheckingVersion;
};

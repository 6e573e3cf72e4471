/*
 * Keeps one version file, one shared integer and the state of one online check behind the module
 * interface. Holders pair opens with releases, and a started check moves on as it is polled, with
 * its result and the published version held between polls.
 */
#pragma once

#include "core/ini/ini_file.h"
#include "core/services/interface_manager_interface.h"
#include "core/services/version_interface.h"
#include "core/web/text_reply.h"

class verVersionClass final : public verIVersionClass
{
public:
    void verSetFileName(const wchar_t* path) override;
    iniFileClass* verOpenFile() override;
    void verReleaseFile() override;
    void verSetValue(int value) override { m_Value = value; }
    int verGetValue() override { return m_Value; }
    void verStartOnlineCheck(const wchar_t* host, const wchar_t* path) override;
    OnlineCheck verPollOnlineCheck() override;
    const wchar_t* verGetOnlineVersion() override { return m_OnlineVersion; }

    void verClearCheck() { *this = {}; }
    /// Unsaved changes to the version file are lost.
    void verShutdown();

private:
    void verRequestVersionText(webIHttpClass& web);
    void readResponse();
    /// `web` is null when the client has gone, and its requests with it.
    void endRequest(webIHttpClass* web);

    OwnedText m_FileName;
    std::unique_ptr<iniFileClass> m_File;
    int32_t m_References = 0;
    int m_Value = 1;

    int m_Connection = kNoWebId;
    int m_Request = kNoWebId;
    // Starts at -1 rather than 0, because 0 means Current and would make a check without an answer
    // look like a match.
    OnlineCheck m_Result = OnlineCheck::NoAnswer;
    webTextReply m_Response;
    FixedText<24> m_OnlineVersion;
    OwnedText m_Host;
    OwnedText m_Path;
};

void verRegister(intIInterfaceManagerClass& manager);
void verUnregister(intIInterfaceManagerClass& manager);

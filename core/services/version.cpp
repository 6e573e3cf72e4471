/*
 * Shares the version ini file among counted holders, and compares this build's stamp with a
 * version text fetched from a web host. The online check has no thread of its own: a start sends
 * the request, and repeated polls move it on until there is a result.
 */
#include "core/services/version.h"

#include "core/services/binding.h"
#include "core/services/debug_output.h"

namespace {

verVersionClass g_Version;

} // namespace

void verVersionClass::verSetFileName(const wchar_t* path)
{
    m_FileName.reset(strDuplicate(path));
}

// The first holder creates the file object and later ones share it. Without a file name the result
// is null and nothing is counted.
iniFileClass* verVersionClass::verOpenFile()
{
    if (!m_File && m_FileName)
        m_File = std::make_unique<iniFileClass>(m_FileName.get(), IniSettings{.writeDefaults = true});
    if (m_File)
        ++m_References;
    return m_File.get();
}

void verVersionClass::verReleaseFile()
{
    if (m_References <= 0) {
        dbgPrintWarning(L"Unable to release VersionIniFile, reference count already at 0!");
        return;
    }
    // Every release writes the file, not only the last, which also frees the object.
    m_File->iniWrite();
    if (--m_References == 0)
        m_File.reset();
}

void verVersionClass::verStartOnlineCheck(const wchar_t* host, const wchar_t* path)
{
    const auto web = intAcquire<webIHttpClass>();
    endRequest(web.get());
    m_Result = OnlineCheck::NoAnswer;
    m_Host.reset(strDuplicate(host));
    m_Path.reset(strDuplicate(path));
    if (web && web->webIsOnline())
        verRequestVersionText(*web);
}

OnlineCheck verVersionClass::verPollOnlineCheck()
{
    // A settled result is kept until the next start, so further polls cost no request.
    if (m_Result != OnlineCheck::NoAnswer)
        return m_Result;
    const auto web = intAcquire<webIHttpClass>();
    if (!web || !web->webIsOnline())
        return m_Result;

    if (m_Request == kNoWebId) {
        // A connection may be open although its request could not be made, so it is closed before
        // trying again.
        endRequest(web.get());
        verRequestVersionText(*web);
    } else if (const WebRequestState state = web->webGetRequestState(m_Request); state != WebRequestState::Running) {
        if (state == WebRequestState::Done)
            readResponse();
        // If the answer held no version, the result is still open and the next poll sends a new
        // request.
        endRequest(web.get());
    }
    return m_Result;
}

void verVersionClass::verShutdown()
{
    // The temporary reference keeps the web service held until the call returns.
    endRequest(intAcquire<webIHttpClass>().get());
    if (m_References > 0)
        dbgPrintError(L"Reference count for VersionIniFile is %d!", m_References);
    verClearCheck();
}

void verVersionClass::verRequestVersionText(webIHttpClass& web)
{
    // Screens poll whether or not anybody has started a check.
    if (!m_Host || !m_Path)
        return;
    m_Connection = web.webConnect(m_Host.get(), false);
    if (m_Connection != kNoWebId)
        m_Request = m_Response.request(web, m_Connection, m_Path.get());
}

void verVersionClass::readResponse()
{
    if (!m_Response.holdsVersion())
        return;
    m_OnlineVersion = m_Response.cutFirstLine();
    // Any difference except in letter case counts, whether the other version is older or newer.
    const bool isThisBuild = strCompare(m_OnlineVersion, appGetBuildStamp(), Case::Ignore);
    m_Result = isThisBuild ? OnlineCheck::Current : OnlineCheck::Different;
}

// Ends the request before its connection. The ids are cleared even without a web service, so a
// repeated call does nothing.
void verVersionClass::endRequest(webIHttpClass* web)
{
    if (web && m_Request != kNoWebId)
        web->webFinishRequest(m_Request);
    if (web && m_Connection != kNoWebId)
        web->webDisconnect(m_Connection);
    m_Request = kNoWebId;
    m_Connection = kNoWebId;
}

void verRegister(intIInterfaceManagerClass& manager)
{
    g_Version.verClearCheck();
    intRegister<verIVersionClass>(manager, g_Version);
}

void verUnregister(intIInterfaceManagerClass& manager)
{
    g_Version.verShutdown();
    manager.intUnregisterInterface(verIVersionClass::kCode);
}

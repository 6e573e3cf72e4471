#pragma once

#include "tests/support/files.h"
#include "tests/support/http_server.h"
#include "tests/tools/updater/test_settings.h"

#include <gmock/gmock.h>

#include <windows.h>

inline const std::string kVersionPath = "/VTL/VERSION.TXT";
inline const std::string kSizePath = "/files/dl/VTL_auto_update_Mar2013_to_Jun2013_SIZE.TXT";
inline const std::string kProgramPath = "/files/dl/VTL_auto_update_Mar2013_to_Jun2013.exe";

/// One of the files that sign_samples.sh makes.
inline std::string signedSample(const wchar_t* name)
{
    return readFile(std::filesystem::path{SIGNED_SAMPLES_PATH} / name);
}

/// A player who has the edition "Coastal Patrol" of March 2013, and a server with the maker's update to June.
class UpdaterTest : public testing::Test
{
protected:
    UpdaterTest()
    {
        const std::string fingerprint = signedSample(L"maker.txt");
        SetEnvironmentVariableW(kTestSignerVariable, std::wstring{fingerprint.begin(), fingerprint.end()}.c_str());
        SetEnvironmentVariableW(kTestSavedGamesVariable, m_Base.parent_path().c_str());
        std::filesystem::create_directories(m_Game / L"util");
        writeFile(m_Edition / L"Version.ini", "[Version]\r\nBuildDate=Mar 2013\r\n");
        serveText(kVersionPath, L"Jun 2013\r\nWhat is new");
        publish({.body = signedSample(L"maker.exe")});
    }

    void serveText(const std::string& path, std::wstring_view text) { m_Server.serve(path, {.body = utf16File(text)}); }

    /// Serves the program and announces the size of its whole body.
    void publish(const HttpReply& program)
    {
        serveText(kSizePath, std::to_wstring(program.body.size()));
        m_Server.serve(kProgramPath, program);
    }

    ScratchFolder m_Scratch;
    const std::filesystem::path m_Game = m_Scratch.path() / L"Flight Games";
    const std::filesystem::path m_Base = m_Scratch.path() / L"Saved Games" / L"Quarnel";
    const std::filesystem::path m_Edition = m_Base / L"Coastal Patrol";
    const std::filesystem::path m_Downloads = m_Base / L"AutoUpdate";
    const std::filesystem::path m_Download = m_Downloads / L"VTL_auto_update_Mar2013_to_Jun2013.exe";
    HttpServer m_Server;
};

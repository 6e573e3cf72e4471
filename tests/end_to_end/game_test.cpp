/*
 * Gives each test its own copy of the game and drives the program in it. The constructor copies
 * the installation and points the user folders into the scratch folder; a test then changes ini
 * files and environment settings, which has to happen before the program starts. Then run or
 * runUntil starts it, and trace and screenshot read back what was written during the run.
 */
#include "tests/end_to_end/game_test.h"

#include "core/ini/ini_file.h"
#include "standin/graphics/png_file.h"
#include "tests/support/eventually.h"

namespace fs = std::filesystem;

namespace {

constexpr DWORD kLongestRunMilliseconds = 90'000;

void changeKey(const fs::path& path, const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    // An option may be set before the program has run for the first time, when the saved-game
    // folder need not exist yet.
    fs::create_directories(path.parent_path());
    iniFileClass file{path.c_str()};
    if (value)
        file.iniSetString(section, key, value);
    else
        file.iniDeleteKey(section, key);
    if (!file.iniSave())
        throw std::runtime_error{"cannot save " + path.string()};
}

void eraseAll(std::wstring& text, const std::wstring& unwanted)
{
    // The position stays where it is after an erasure, since the text behind has moved up to it.
    // With the scratch path as the unwanted text, both halves of a pair such as
    // "Game\Objects|Saves\Mine\Objects" lose their prefix. The unwanted text must not be empty, or
    // the loop would not end.
    for (size_t at = 0; (at = text.find(unwanted, at)) != text.npos;)
        text.erase(at, unwanted.size());
}

bool isActivation(const std::wstring& line)
{
    return line.find(L"SetActive ") != line.npos || line == L"netDeactivate";
}

} // namespace

GameTest::GameTest()
{
    fs::copy(fs::absolute(GAME_PROGRAM_PATH).parent_path(), m_Installation, fs::copy_options::recursive);
    // A base folder with a drive of its own takes the place of the user's saved-games folder.
    configure(L"Directory", L"BaseDirectory", m_UserBase.c_str());
    configure(L"Directory", L"GameDirectory", m_SavedGame.filename().c_str());

    script(standin::kTraceSetting, m_TraceFile.c_str());
    script(standin::kUnpacedSetting, L"1");
    // The environment belongs to the test process and outlives a test, so a setting left by an
    // earlier test would otherwise still apply here.
    for (const wchar_t* setting : {standin::kScreenshotsSetting, standin::kHoldSetting, standin::kRefusingSetting})
        script(setting, nullptr);
}

void GameTest::configure(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    changeKey(m_Installation / L"Vantorel Ostmere.INI", section, key, value);
}

void GameTest::setOption(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    changeKey(m_OptionsFile, section, key, value);
}

void GameTest::script(const wchar_t* setting, const wchar_t* value)
{
    SetEnvironmentVariableW(setting, value);
}

void GameTest::takeScreenshots()
{
    fs::create_directory(m_Screenshots);
    script(standin::kScreenshotsSetting, m_Screenshots.c_str());
}

void GameTest::start(const std::wstring& switches)
{
    m_Program.reset();
    // A trace left from an earlier run could already hold the line that runUntil waits for, and it
    // would return too early.
    fs::remove(m_TraceFile);
    m_Program.emplace((m_Installation / L"Vantorel Ostmere.exe").native(), switches, m_Installation.c_str());
}

int GameTest::run(const std::wstring& switches)
{
    start(switches);
    return waitForEnd();
}

HWND GameTest::runUntil(const wchar_t* moment)
{
    script(standin::kHoldSetting, moment);
    start(L"");
    // The setting is needed just for this start. Left in place, it would hold later runs of the
    // same test as well.
    script(standin::kHoldSetting, nullptr);
    const std::wstring line = std::wstring{L"moment "} + moment;
    if (!eventually([&] { return !trace({line}).empty(); }, kLongestRunMilliseconds))
        throw std::runtime_error{"the game did not get to the moment"};
    return m_Program->awaitWindow(L"Vantorel Ostmere");
}

Lines GameTest::trace() const
{
    Lines lines;
    // While runUntil polls, the program may not have made the file yet; the trace is then empty
    // and no error.
    const UniqueResource<FILE*, std::fclose> file{_wfopen(m_TraceFile.c_str(), L"r, ccs=UTF-8")};
    for (FixedText<4096> read; file && std::fgetws(read.data(), read.capacity(), file.get());) {
        std::wstring line{strTrimmed(read.view())};
        eraseAll(line, m_Scratch.path().wstring() + L'\\');
        if (!isActivation(line))
            lines.push_back(line);
    }
    return lines;
}

Lines GameTest::trace(std::initializer_list<std::wstring_view> starts) const
{
    Lines lines = trace();
    std::erase_if(lines, [&](const std::wstring& line) {
        return std::ranges::none_of(starts, [&](std::wstring_view start) { return line.starts_with(start); });
    });
    return lines;
}

standin::Picture GameTest::screenshot(const std::wstring& moment) const
{
    for (const fs::directory_entry& file : fs::directory_iterator{m_Screenshots}) {
        // The hyphen is part of the match, so that a moment is not taken for a longer one that
        // ends in the same word.
        if (file.path().stem().native().ends_with(L'-' + moment))
            return standin::readPng(file.path().c_str()).value();
    }
    throw std::runtime_error{"there is no screenshot of the moment"};
}

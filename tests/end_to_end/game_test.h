#pragma once

#include "standin/graphics/picture.h"
#include "standin/run/settings.h"
#include "tests/support/core_test.h"
#include "tests/support/program.h"

using Lines = std::vector<std::wstring>;

/// Runs the real game program, unpaced, in a private copy of the staged installation. In the scratch folder that copy
/// is "Game", the user base folder is "Saves", and the saved-game folder is "Saves\Mine".
class GameTest : public CoreTest
{
protected:
    static constexpr int kNormalExit = 1;

    GameTest();

    /// Sets a key of the main configuration; null removes it.
    void configure(const wchar_t* section, const wchar_t* key, const wchar_t* value);
    void setOption(const wchar_t* section, const wchar_t* key, const wchar_t* value);
    /// Gives one of the settings in standin/run/settings.h a value; null takes it away.
    static void script(const wchar_t* setting, const wchar_t* value);
    void takeScreenshots();

    /// Runs the program to its end and returns the exit code. The trace starts anew.
    int run(const std::wstring& switches = L"");

    /// Starts the program and returns its window once it stands still at that moment; the space bar lets it go on.
    HWND runUntil(const wchar_t* moment);
    /// The exit code.
    int waitForEnd() { return m_Program->awaitExit(); }

    /// What the stand-ins were told, with paths made relative to the scratch folder. Changes of activation are left
    /// out, since the window system decides when they come.
    Lines trace() const;
    /// Only the lines that start with one of these.
    Lines trace(std::initializer_list<std::wstring_view> starts) const;
    /// The picture of that moment, such as "Splash". Throws when there is none.
    standin::Picture screenshot(const std::wstring& moment) const;

    const std::filesystem::path m_Installation = m_Scratch.path() / L"Game";
    const std::filesystem::path m_UserBase = m_Scratch.path() / L"Saves";
    const std::filesystem::path m_SavedGame = m_UserBase / L"Mine";
    const std::filesystem::path m_OptionsFile = m_SavedGame / L"Options.ini";

private:
    void start(const std::wstring& switches);

    const std::filesystem::path m_TraceFile = m_Scratch.path() / L"trace.txt";
    const std::filesystem::path m_Screenshots = m_Scratch.path() / L"Screenshots";
    std::optional<RunningProgram> m_Program;
};

#pragma once

#include "standin/graphics/software_graphics.h"
#include "standin/run/settings.h"

#include <functional>

namespace standin {

/// What goes on while time passes. Either function may be left out.
struct Scene
{
    /// Called for every step, whether that is shown or not, so that a run goes the same way on any machine.
    std::function<void(float stepSeconds)> update{};
    /// Draws the whole frame. Without it the window keeps what it shows.
    std::function<void()> draw{};
};

/// The loop of the stand-in menus and flights. A script is a series of `play` calls. Esc asks the program to quit.
/// There is one in a process.
class Director
{
public:
    static constexpr int kStepsPerSecond = 30;

    explicit Director(SoftwareGraphics& graphics);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /// Lets `seconds` of the scene pass, which lead up to a moment: its frame is always drawn, the journal gets the
    /// line "moment" with its name, and it is where a screenshot is taken or the run is held. False, at once, when the
    /// program is to quit.
    [[nodiscard]] bool play(const Scene& scene, float seconds, const wchar_t* moment);

private:
    static LRESULT onKey(UINT message, WPARAM key, LPARAM);

    bool advance(const Scene& scene, float seconds);
    void show(const Scene& scene);
    void takeScreenshot(const wchar_t* moment);
    bool hold(const Scene& scene);

    SoftwareGraphics& m_Graphics;
    const bool m_Paced = setting(kUnpacedSetting).empty();
    int m_Screenshots = 0;
    bool m_Held = false;
};

} // namespace standin

/*
 * Takes a scene through time in fixed steps and stops at named moments. `play` lets `advance` run
 * the steps, then draws the closing frame, saves a picture, writes the journal line and, at the
 * moment set for it, waits in `hold`. When the message pump answers false, each loop ends at once
 * and `play` hands that on to its caller.
 */
#include "standin/run/director.h"

#include "core/services/binding.h"
#include "core/services/shell_calls.h"
#include "standin/graphics/png_file.h"
#include "standin/graphics/window_capture.h"
#include "standin/journal.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace standin {

namespace {

using Clock = std::chrono::steady_clock;

// Whole clock ticks: with ticks of a nanosecond a step is 33,333,333 of them, so 30 steps fall 10
// short of a second.
constexpr Clock::duration kStep = Clock::duration{std::chrono::seconds{1}} / Director::kStepsPerSecond;

// A message callback has no context. This is set in the library that made the director, whose callback it is.
Director* g_Director = nullptr;

} // namespace

Director::Director(SoftwareGraphics& graphics) : m_Graphics{graphics}
{
    g_Director = this;
    g_Binding.shell->appAddMessageCallback(WM_KEYDOWN, onKey);
}

Director::~Director()
{
    g_Binding.shell->appRemoveMessageCallback(WM_KEYDOWN, onKey);
}

LRESULT Director::onKey(UINT, WPARAM key, LPARAM)
{
    if (key == VK_ESCAPE)
        g_Binding.shell->appRequestQuit();
    else if (key == VK_SPACE)
        g_Director->m_Held = false;
    return 0;
}

bool Director::play(const Scene& scene, float seconds, const wchar_t* moment)
{
    if (!advance(scene, seconds) || !appCallPump())
        return false;
    show(scene);
    takeScreenshot(moment);
    journal(L"moment %s", moment);
    return setting(kHoldSetting).view() != moment || hold(scene);
}

bool Director::advance(const Scene& scene, float seconds)
{
    Clock::time_point due = Clock::now();
    // Rounded to whole steps: 0.5 seconds make 15, and 0.01 make none, which leaves only the
    // closing frame.
    for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0; --steps) {
        if (scene.update)
            scene.update(1.0f / kStepsPerSecond);
        // Counted on from the start and not from the present time, so one late frame does not
        // delay those after it.
        due += kStep;
        // A slow machine leaves frames out, and so keeps the time.
        if (!m_Paced || Clock::now() > due)
            continue;
        show(scene);
        if (!appCallPump())
            return false;
        std::this_thread::sleep_until(due);
    }
    return true;
}

void Director::show(const Scene& scene)
{
    if (!scene.draw)
        return;
    m_Graphics.gfxBeginScene();
    scene.draw();
    m_Graphics.gfxEndScene();
    m_Graphics.present(g_Binding.window);
}

void Director::takeScreenshot(const wchar_t* moment)
{
    PathBuffer path = setting(kScreenshotsSetting);
    if (path.empty())
        return;
    // The number is used up even when the picture cannot be saved.
    pathAppendName(path, strFormat(L"%02d-%s.png", ++m_Screenshots, moment).c_str());
    std::optional<Picture> picture = captureWindow(g_Binding.window);
    if (!picture || !writePng(path, std::move(*picture)))
        journal(L"cannot save %s", path.c_str());
}

bool Director::hold(const Scene& scene)
{
    // Set anew here, so a space pressed earlier does not cut the hold short.
    for (m_Held = true; m_Held; std::this_thread::sleep_for(kStep)) {
        if (!appCallPump())
            return false;
        show(scene);
    }
    return true;
}

} // namespace standin

/*
 * Sets up the world of an avionics test and drives a real plug-in through it. `start` writes the
 * options, loads the plug-in and ends in `reload`, which writes `m_Data` to disk, has it read and
 * attaches `m_Own`. From then on `frame` makes one update and one drawing pass, and `fly` repeats
 * that.
 */
#include "tests/plugins/avionics/avionics_test.h"

#include "core/services/options_interface.h"
#include "plugins/support/geometry/vectors.h"

AvionicsTest::AvionicsTest()
{
    m_Own.flags.set(standin::ObjectFlag::Friendly);
    // Texts count from 1, so "Search" is number 1 and "Range %d nm" is number 9.
    int number = 0;
    for (const wchar_t* text :
         {L"Search", L"TWS", L"STT", L"ACM", L"Map", L"", L"Radar mode %s", L"Radar off", L"Range %d nm"})
        m_Texts.set(kAvionicsStringTable, ++number, text);
}

void AvionicsTest::start(const wchar_t* plugin)
{
    // `reload` does not write the level, so a changed `m_Level` needs a new `start`.
    writeFile("Options.ini", "[GameplayOptions]\r\nAvionics=" + std::to_string(static_cast<int>(m_Level)));
    intAcquire<optIOptionsClass>()->optOpenFile(L"Options.ini");
    if (!m_Plugin.emplace(plugin))
        throw std::runtime_error{"The plug-in registered no avionics"};
    m_Module = GetModuleHandleW(std::filesystem::path{plugin}.filename().c_str());
    reload();
}

void AvionicsTest::reload()
{
    writeFile("Avionics.ini", m_Data.text());
    avionics().fltLoadAvionics(L"Avionics.ini");
    avionics().fltSetAircraft(&m_Own);
}

void AvionicsTest::frame(float dt)
{
    m_Graphics.forget();
    avionics().fltUpdate(dt);
    avionics().fltRenderDisplays();
    m_Graphics.gfxBegin2D();
    avionics().fltDrawHUD();
    m_Graphics.gfxEnd2D();
    avionics().fltUpdateWarningSound();
}

void AvionicsTest::fly(float seconds)
{
    // Time is rounded up to whole frames: 0.02 s takes two of 1/64 s.
    for (float flown = 0; flown < seconds; flown += kFrameTime)
        frame();
}

WorldPosition AvionicsTest::placeAt(float range, float bearingDegrees, float above) const
{
    return m_Own.position + (geoFromAngles(radians(bearingDegrees), 0) * range + Vector3{0, 0, above});
}

standin::Object& AvionicsTest::addBandit(float range, float bearingDegrees, float above)
{
    standin::Object& bandit = m_Objects.addAircraft(placeAt(range, bearingDegrees, above), {0, -250, 0});
    bandit.flags.set(standin::ObjectFlag::Enemy);
    return bandit;
}

void AvionicsTest::lock(const standin::Object& target)
{
    m_Own.route.selectedTargetId = target.id;
    avionics().fltHandleCommand(AvionicsCommand::LockSelectedTarget);
}

/*
 * Sets up a screen with round measures and turns short calls into data file entries, drawn frames
 * and measured places. Symbols have to be added before start() or reload(), and the lookups read
 * the frame drawn last, so a look() or track() comes before them.
 */
#include "tests/plugins/avionics/hud/hud_test.h"

#include "plugins/support/geometry/vectors.h"

HudTest::HudTest()
{
    // The odd pixel makes the full viewport run from 0 to 1000 and from 0 to 750, which keeps the
    // measures round.
    m_Graphics.screen.setSize(1001, 751);
    m_Graphics.screen.description.aspect = 4.0f / 3;
    m_Graphics.screen.setFieldOfView(90);
    m_Data.addRadar();
    m_Data.set("HUD", "ViewportTopLeft=-0.5,-0.5|ViewportBottomRight=0.5,0.5|HUDColor=0,1,0,0.8");
}

void HudTest::show(const std::string& type, const std::string& keys)
{
    m_Data.addSymbol("HUDModeNav", "SymbolType=" + type + "|" + keys);
}

void HudTest::showImage(const std::string& type, const std::string& name, const std::string& keys)
{
    show(type, "ImageFilename=" + name + "|ImageSize=0.02|" + keys);
}

void HudTest::forgetSymbols()
{
    // The prefix also catches sections whose names only begin with the list's.
    std::erase_if(m_Data.sections, [](const auto& section) { return section.first.starts_with("HUDModeNav"); });
}

void HudTest::look(float right, float up)
{
    const Matrix3 body = standin::orientationOf(m_Own.attitude);
    // The direction is turned from the aircraft's axes into the world's with the present attitude,
    // so the attitude must be set first.
    m_Graphics.screen.orientation.forward = geoRotateTransposed(body, geoFromAngles(radians(right), radians(up)));
    frame();
}

void HudTest::track(const standin::Object& target)
{
    fly(2);
    lock(target);
    fly(2);
    // Failing here keeps a missing lock from looking like a drawing error.
    if (avionics().fltGetLockedTargetId() != target.id)
        throw std::runtime_error{"The radar did not lock"};
    look();
}

standin::DrawnQuad HudTest::quad(const wchar_t* texture) const
{
    const auto found = m_Graphics.quadsWith(texture);
    if (found.size() != 1)
        throw std::runtime_error{std::to_string(found.size()) + " quads with " + testing::PrintToString(texture)};
    return found.front();
}

std::vector<Vector2> HudTest::places(const wchar_t* texture) const
{
    std::vector<Vector2> found;
    for (const standin::DrawnQuad& drawn : m_Graphics.quadsWith(texture))
        found.push_back(drawn.centre() - kCentre);
    return found;
}

Vector2 HudTest::textPlace(const wchar_t* text) const
{
    const standin::DrawnText* drawn = m_Graphics.findText(text);
    if (!drawn)
        throw std::runtime_error{testing::PrintToString(text) + " is not among " + testing::PrintToString(texts())};
    return {drawn->x - kCentre.x, drawn->y - kCentre.y};
}
